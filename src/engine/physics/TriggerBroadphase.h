#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <optional>
#include <vector>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

// Every registered collider as a padded box in one of two bounding-volume trees: colliders of a body in
// one, all others (still or moved by scripts) in the other. A pair can raise trigger events only when a
// body takes part, so pairs are found by querying both trees with each body collider's box: colliders
// without a body never meet each other, and a moving one costs only its own box update. The trees serve
// ray casts too.
class TriggerBroadphase {
 public:
  TriggerBroadphase() = default;
  TriggerBroadphase(const TriggerBroadphase&) = delete;
  TriggerBroadphase& operator=(const TriggerBroadphase&) = delete;

  // (Re)inserts the collider into the tree its current body puts it in.
  void insert(ColliderEntry& e);
  // The collider's shape moved by `displacement` since the last call.
  void move(ColliderEntry& e, Vec3 displacement);
  void remove(ColliderEntry& e);
  // Keeps the trees balanced as leaves move; once per step.
  void optimize();

  // Calls `fn(a, b)` once for each pair of colliders whose boxes overlap and of which one at least
  // belongs to a body (colliders of one body are paired too; the caller filters).
  template <class Fn>
  void forEachPair(Fn&& fn);

  // Calls `visit(entry)` for each collider whose box the segment from `origin` along the unit
  // `direction` over `length` crosses.
  template <class Fn>
  void raycast(Vec3 origin, Vec3 direction, float length, Fn&& visit) const;

  // The box around every collider; none when there are no colliders.
  std::optional<Aabb> worldBounds() const;

 private:
  static ColliderEntry& entryOf(const btDbvtNode* leaf) { return *static_cast<ColliderEntry*>(leaf->data); }
  static btDbvtVolume tightBox(const ColliderEntry& e);
  template <class Fn>
  void overlapping(const btDbvt& tree, const btDbvtVolume& box, Fn&& fn);

  btDbvt bodyTree_;
  btDbvt looseTree_;
  std::vector<ColliderEntry*> bodyColliders_;  // the leaves of bodyTree_, for the pair queries
  std::vector<const btDbvtNode*> stack_;
};

template <class Fn>
void TriggerBroadphase::overlapping(const btDbvt& tree, const btDbvtVolume& box, Fn&& fn) {
  if (!tree.m_root) return;
  stack_.clear();
  stack_.push_back(tree.m_root);
  while (!stack_.empty()) {
    const btDbvtNode* node = stack_.back();
    stack_.pop_back();
    if (!Intersect(node->volume, box)) continue;
    if (node->isleaf()) {
      fn(entryOf(node));
    } else {
      stack_.push_back(node->childs[0]);
      stack_.push_back(node->childs[1]);
    }
  }
}

template <class Fn>
void TriggerBroadphase::forEachPair(Fn&& fn) {
  for (size_t i = 0; i < bodyColliders_.size(); ++i) {
    ColliderEntry& a = *bodyColliders_[i];
    const btDbvtVolume box = tightBox(a);
    overlapping(looseTree_, box, [&](ColliderEntry& b) { fn(a, b); });
    // Each pair of body colliders once: from the one that comes first in the list.
    overlapping(bodyTree_, box, [&](ColliderEntry& b) {
      if (b.leafIndex > i) fn(a, b);
    });
  }
}

template <class Fn>
void TriggerBroadphase::raycast(Vec3 origin, Vec3 direction, float length, Fn&& visit) const {
  struct Visitor : btDbvt::ICollide {
    Fn* fn;
    void Process(const btDbvtNode* leaf) override { (*fn)(entryOf(leaf)); }
  } visitor;
  visitor.fn = &visit;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction * length);
  btDbvt::rayTest(bodyTree_.m_root, from, to, visitor);
  btDbvt::rayTest(looseTree_.m_root, from, to, visitor);
}

}  // namespace eng
