#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/BodyEntry.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TransformWatch.h"
#include "engine/physics/TriggerBroadphase.h"
#include "engine/physics/TriggerTracker.h"

namespace eng {

class Collider;
class Rigidbody;

// Everything behind PhysicsWorld: the registered bodies and colliders, their backend objects, the
// sync from transforms, one physics step and the trigger bookkeeping.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g) { gravity_ = g; }

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  // The collider's shape or trigger flag changed.
  void colliderChanged(Collider& c);

  // Brings the backend up to date with the transforms and component settings. Only colliders whose
  // object moved or whose settings changed since the last sync are visited; every body is.
  void sync();
  // Forces and moves, one simulation step, write-back to transforms, then this step's trigger pairs.
  void step(float seconds);
  void dispatchTriggers() { tracker_.dispatch(); }

  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers);
  std::vector<WorldShape> bodyShapes(Rigidbody& b);

 private:
  void resolveBody(ColliderEntry& e);
  void detachFromBody(ColliderEntry& e);
  void watch(ColliderEntry& e);
  void unwatch(ColliderEntry& e);
  void queue(ColliderEntry& e);
  void syncQueued();
  void syncOne(ColliderEntry& e);
  void syncBody(BodyEntry& b);
  void syncCollider(ColliderEntry& e);
  void syncStaticSolid(ColliderEntry& e, bool shapeReplaced, bool moved);
  void rebuildBody(BodyEntry& b);
  void updateChildPoses(BodyEntry& b);
  void applyConstraints(BodyEntry& b);
  btTransform localToBody(const BodyEntry& b, const ColliderEntry& e) const;
  void teleport(BodyEntry& b, Vec3 position, Quat rotation);
  void beforeStep(BodyEntry& b, float seconds);
  void afterStep(BodyEntry& b);
  void writeBack(BodyEntry& b, Vec3 position, Quat rotation);
  void collectOverlaps();
  ColliderEntry* findSerial(uint32_t serial) const;

  DynamicsWorld dynamics_;
  TriggerBroadphase broadphase_;
  TriggerTracker tracker_;
  Vec3 gravity_{0, -9.81f, 0};
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<uint32_t, ColliderEntry*> bySerial_;
  std::vector<std::unique_ptr<btConvexShape>> retired_;  // still referenced by a compound until its rebuild
  std::vector<std::pair<ColliderEntry*, ColliderEntry*>> overlapping_;
  std::unordered_map<const Transform*, std::unique_ptr<TransformWatch>> watches_;
  std::vector<TransformWatch*> moved_;                           // watches whose transform moved since the last sync
  std::vector<std::unique_ptr<TransformWatch>> retiredWatches_;  // may still sit in moved_
  std::vector<ColliderEntry*> queued_;                           // colliders the next sync visits
  uint32_t nextSerial_ = 0;
};

}  // namespace eng
