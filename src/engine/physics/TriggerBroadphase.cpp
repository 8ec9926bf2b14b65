#include "engine/physics/TriggerBroadphase.h"

namespace eng {

namespace {

// Moving boxes are padded and stretched ahead along their motion. A swimmer crossing its loop at a few
// units per second refits its leaf only every dozen steps or so; bodies, which every step's pairing
// passes over, keep nearly tight boxes.
struct Padding {
  btScalar margin;
  float lookaheadSteps;
};
constexpr Padding kLoosePadding{0.5f, 8};
constexpr Padding kBodyPadding{0.05f, 1};
// Shapes that only touch count as overlapping, so their boxes must meet too.
constexpr float kTouch = 1e-4f;
// Share of each tree's leaves re-sorted each step, in percent (plus one).
constexpr int kOptimizePercent = 1;

}  // namespace

btDbvtVolume TriggerBroadphase::tightBox(const ColliderEntry& e) {
  Aabb box = bounds(e.world);
  return btDbvtVolume::FromMM(toBt(box.min - Vec3(kTouch)), toBt(box.max + Vec3(kTouch)));
}

// A new leaf is tight: still colliders never need padding, and one that moves gets it at its first refit.
void TriggerBroadphase::insert(ColliderEntry& e) {
  if (e.leaf) remove(e);
  e.leafBody = e.body;
  e.box = tightBox(e);
  e.leafBox = e.box;
  e.leaf = (e.body ? bodyTree_ : looseTree_).insert(e.box, &e);
}

void TriggerBroadphase::move(ColliderEntry& e, Vec3 displacement) {
  e.box = tightBox(e);
  if (e.leafBox.Contain(e.box)) return;
  btDbvtVolume box = e.box;
  const Padding pad = e.leafBody ? kBodyPadding : kLoosePadding;
  btDbvt& tree = e.leafBody ? bodyTree_ : looseTree_;
  tree.update(e.leaf, box, toBt(displacement * pad.lookaheadSteps), pad.margin);
  e.leafBox = e.leaf->volume;
}

void TriggerBroadphase::remove(ColliderEntry& e) {
  if (!e.leaf) return;
  (e.leafBody ? bodyTree_ : looseTree_).remove(e.leaf);
  e.leaf = nullptr;
  e.leafBody = nullptr;
}

void TriggerBroadphase::optimize() {
  for (btDbvt* tree : {&bodyTree_, &looseTree_})
    if (tree->m_root) tree->optimizeIncremental(1 + tree->m_leaves * kOptimizePercent / 100);
}

std::optional<Aabb> TriggerBroadphase::worldBounds() const {
  const btDbvtNode* roots[] = {bodyTree_.m_root, looseTree_.m_root};
  std::optional<Aabb> all;
  for (const btDbvtNode* root : roots) {
    if (!root) continue;
    Aabb box{toVec(root->volume.Mins()), toVec(root->volume.Maxs())};
    if (all) {
      all->min = glm::min(all->min, box.min);
      all->max = glm::max(all->max, box.max);
    } else {
      all = box;
    }
  }
  return all;
}

}  // namespace eng
