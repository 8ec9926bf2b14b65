#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <memory>
#include <optional>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

// Every registered collider as a box in a dynamic bounding-volume tree. Its pair cache holds the
// colliders whose boxes overlap, limited to pairs that can raise trigger events; it serves ray casts too.
// Only moved colliders cost anything per step. A collider takes part in at most kMaxPairsPerCollider
// pairs, so many colliders piled on one spot cost work in proportion to their number, not its square.
class TriggerBroadphase {
 public:
  static constexpr int kMaxPairsPerCollider = 256;

  explicit TriggerBroadphase(btDispatcher& dispatcher);
  ~TriggerBroadphase();
  TriggerBroadphase(const TriggerBroadphase&) = delete;
  TriggerBroadphase& operator=(const TriggerBroadphase&) = delete;

  // (Re)inserts the collider; pairs are filtered by its current trigger flag and body.
  void insert(ColliderEntry& e);
  void move(ColliderEntry& e);
  void remove(ColliderEntry& e);
  // Finishes the tree's per-step work and drops pairs whose boxes no longer overlap.
  void updatePairs();

  template <class Fn>
  void forEachPair(Fn&& fn) {
    btBroadphasePairArray& pairs = tree_.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
      fn(*static_cast<ColliderEntry*>(pairs[i].m_pProxy0->m_clientObject),
         *static_cast<ColliderEntry*>(pairs[i].m_pProxy1->m_clientObject));
  }

  // Calls `visit(entry)` for each collider whose box the segment from `origin` along the unit
  // `direction` over `length` crosses.
  template <class Fn>
  void raycast(Vec3 origin, Vec3 direction, float length, Fn&& visit) {
    struct Visitor : btBroadphaseRayCallback {
      Fn* fn;
      bool process(const btBroadphaseProxy* proxy) override {
        (*fn)(*static_cast<ColliderEntry*>(proxy->m_clientObject));
        return true;
      }
    } visitor;
    visitor.fn = &visit;
    btVector3 dir = toBt(direction);
    for (int i = 0; i < 3; ++i) {
      visitor.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      visitor.m_signs[i] = visitor.m_rayDirectionInverse[i] < 0;
    }
    visitor.m_lambda_max = length;
    tree_.rayTest(toBt(origin), toBt(origin + direction * length), visitor);
  }

  // The box around every collider; none when there are no colliders.
  std::optional<Aabb> worldBounds() const;

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  // Told by the pair cache of every pair it adds or drops; keeps each collider's count.
  struct PairCounter : btOverlappingPairCallback {
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  };

  btDispatcher& dispatcher_;
  PairFilter filter_;
  PairCounter counter_;
  btDbvtBroadphase tree_;
  int count_ = 0;
};

}  // namespace eng
