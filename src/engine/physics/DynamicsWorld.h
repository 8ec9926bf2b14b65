#pragma once
#include <memory>

#include "engine/physics/BulletConvert.h"

namespace eng {

// The backend's rigid-body world: bodies and the static non-trigger colliders they collide with.
// Gravity and damping stay off here; the physics scene applies its own before each step.
class DynamicsWorld {
 public:
  DynamicsWorld();
  ~DynamicsWorld();
  DynamicsWorld(const DynamicsWorld&) = delete;
  DynamicsWorld& operator=(const DynamicsWorld&) = delete;

  void addBody(btRigidBody& body);
  void removeBody(btRigidBody& body);
  void addStatic(btCollisionObject& object);
  void removeStatic(btCollisionObject& object);
  void moved(btCollisionObject& object);
  void step(float seconds);

  btDispatcher& dispatcher() { return dispatcher_; }
  // The shape of a body that has no solid collider.
  btCollisionShape& emptyShape() { return empty_; }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  btEmptyShape empty_;
};

}  // namespace eng
