#include "engine/physics/TriggerBroadphase.h"

#include "engine/physics/TriggerPairRule.h"

namespace eng {

namespace {

// Moving boxes are stretched ahead along their motion, so a steady mover rarely rebuilds its leaf.
constexpr btScalar kVelocityPrediction = 1;

ColliderEntry& entryOf(const btBroadphaseProxy* proxy) { return *static_cast<ColliderEntry*>(proxy->m_clientObject); }

void boxOf(const ColliderEntry& e, btVector3& min, btVector3& max) {
  Aabb box = bounds(e.world);
  min = toBt(box.min);
  max = toBt(box.max);
}

}  // namespace

bool TriggerBroadphase::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto& ea = *static_cast<const ColliderEntry*>(a->m_clientObject);
  const auto& eb = *static_cast<const ColliderEntry*>(b->m_clientObject);
  return ea.pairs < kMaxPairsPerCollider && eb.pairs < kMaxPairsPerCollider && raisesTriggerEvents(ea, eb);
}

btBroadphasePair* TriggerBroadphase::PairCounter::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  ++entryOf(a).pairs;
  ++entryOf(b).pairs;
  return nullptr;
}

void* TriggerBroadphase::PairCounter::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
  --entryOf(a).pairs;
  --entryOf(b).pairs;
  return nullptr;
}

// The cache drops a proxy's pairs one by one through removeOverlappingPair, which does the counting.
void TriggerBroadphase::PairCounter::removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) {}

TriggerBroadphase::TriggerBroadphase(btDispatcher& dispatcher) : dispatcher_(dispatcher) {
  tree_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  tree_.getOverlappingPairCache()->setInternalGhostPairCallback(&counter_);
  tree_.setVelocityPrediction(kVelocityPrediction);
}

TriggerBroadphase::~TriggerBroadphase() = default;

void TriggerBroadphase::insert(ColliderEntry& e) {
  if (e.proxy) remove(e);
  e.proxyTrigger = e.trigger;
  e.proxyBody = e.body;
  btVector3 min, max;
  boxOf(e, min, max);
  e.proxy = tree_.createProxy(min, max, e.shape->getShapeType(), &e, 1, -1, &dispatcher_);
  ++count_;
}

void TriggerBroadphase::move(ColliderEntry& e) {
  btVector3 min, max;
  boxOf(e, min, max);
  tree_.setAabb(e.proxy, min, max, &dispatcher_);
}

void TriggerBroadphase::remove(ColliderEntry& e) {
  if (!e.proxy) return;
  tree_.destroyProxy(e.proxy, &dispatcher_);
  e.proxy = nullptr;
  --count_;
}

void TriggerBroadphase::updatePairs() { tree_.calculateOverlappingPairs(&dispatcher_); }

std::optional<Aabb> TriggerBroadphase::worldBounds() const {
  if (count_ == 0) return std::nullopt;
  btVector3 min, max;
  tree_.getBroadphaseAabb(min, max);
  return Aabb{toVec(min), toVec(max)};
}

}  // namespace eng
