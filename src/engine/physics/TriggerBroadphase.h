#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <cstdint>
#include <optional>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/TriggerPairRule.h"

namespace eng {

// Every registered collider as a padded box in one of two bounding-volume trees: colliders of a body in
// one, all others (still or moved by scripts) in the other. A pair can raise trigger events only when a
// body takes part, so pairs come from the body tree against the other tree and against itself: colliders
// without a body never meet each other, and a moving one costs only its own box check. The trees serve
// ray casts too. A collider takes part in at most kMaxPairsPerCollider pairs per step, so many colliders
// piled on one spot cost work in proportion to their number, not its square.
class TriggerBroadphase {
 public:
  static constexpr int kMaxPairsPerCollider = 256;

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

  // Calls `fn(a, b)` once for each pair of colliders whose boxes overlap and that can raise trigger
  // events, up to the cap per collider.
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

  btDbvt bodyTree_;
  btDbvt looseTree_;
  uint32_t step_ = 0;
};

template <class Fn>
void TriggerBroadphase::forEachPair(Fn&& fn) {
  struct Pairs : btDbvt::ICollide {
    Fn* fn;
    uint32_t step;
    bool admits(ColliderEntry& e) const {
      if (e.pairStep != step) {
        e.pairStep = step;
        e.pairs = 0;
      }
      return e.pairs < kMaxPairsPerCollider;
    }
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
      ColliderEntry& ea = entryOf(a);
      ColliderEntry& eb = entryOf(b);
      if (!Intersect(ea.box, eb.box) || !raisesTriggerEvents(ea, eb) || !admits(ea) || !admits(eb)) return;
      ++ea.pairs;
      ++eb.pairs;
      (*fn)(ea, eb);
    }
  } pairs;
  pairs.fn = &fn;
  pairs.step = ++step_;
  // A tree against itself reports each pair of its leaves once.
  bodyTree_.collideTTpersistentStack(bodyTree_.m_root, looseTree_.m_root, pairs);
  bodyTree_.collideTTpersistentStack(bodyTree_.m_root, bodyTree_.m_root, pairs);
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
