#include "engine/physics/TriggerBroadphase.h"

namespace eng {

namespace {

// Boxes are padded and stretched ahead along their motion, so a swimmer crossing its loop at a few
// units per second refits its leaf only every dozen steps or so.
constexpr btScalar kPadding = 0.5f;
constexpr float kLookaheadSteps = 8;
// Shapes that only touch count as overlapping, so their boxes must meet too.
constexpr float kTouch = 1e-4f;
// Share of the moving tree's leaves re-sorted each step, in percent (plus one).
constexpr int kOptimizePercent = 1;

}  // namespace

btDbvtVolume TriggerBroadphase::tightBox(const ColliderEntry& e) {
  Aabb box = bounds(e.world);
  return btDbvtVolume::FromMM(toBt(box.min - Vec3(kTouch)), toBt(box.max + Vec3(kTouch)));
}

void TriggerBroadphase::insert(ColliderEntry& e) {
  if (e.leaf) remove(e);
  e.leafBody = e.body;
  btDbvtVolume box = tightBox(e);
  box.Expand(btVector3(kPadding, kPadding, kPadding));
  e.leafBox = box;
  e.leaf = (e.body ? bodyTree_ : looseTree_).insert(box, &e);
}

void TriggerBroadphase::move(ColliderEntry& e, Vec3 displacement) {
  btDbvtVolume box = tightBox(e);
  if (e.leafBox.Contain(box)) return;
  btDbvt& tree = e.leafBody ? bodyTree_ : looseTree_;
  tree.update(e.leaf, box, toBt(displacement * kLookaheadSteps), kPadding);
  e.leafBox = e.leaf->volume;
}

void TriggerBroadphase::remove(ColliderEntry& e) {
  if (!e.leaf) return;
  (e.leafBody ? bodyTree_ : looseTree_).remove(e.leaf);
  e.leaf = nullptr;
  e.leafBody = nullptr;
}

void TriggerBroadphase::optimize() {
  if (bodyTree_.m_root) bodyTree_.optimizeIncremental(1);
  if (looseTree_.m_root) looseTree_.optimizeIncremental(1 + looseTree_.m_leaves * kOptimizePercent / 100);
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
