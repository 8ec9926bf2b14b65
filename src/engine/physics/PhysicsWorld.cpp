/*
 * Forwards every call to the one PhysicsScene it owns, which holds the physics state. simulate
 * advances that scene by one step, and afterSimulate then delivers the trigger pairs, so it has to
 * follow simulate.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsScene.h"

namespace eng {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<PhysicsScene>()) {}
// Defined here, where PhysicsScene is a complete type, because unique_ptr cannot delete an
// incomplete one.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::setGravity(Vec3 g) { scene_->setGravity(g); }

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers) {
  return scene_->raycast(origin, direction, maxDistance, hitTriggers);
}

void PhysicsWorld::addCollider(Collider& c) { scene_->addCollider(c); }
void PhysicsWorld::removeCollider(Collider& c) { scene_->removeCollider(c); }
void PhysicsWorld::addBody(Rigidbody& b) { scene_->addBody(b); }
void PhysicsWorld::removeBody(Rigidbody& b) { scene_->removeBody(b); }
void PhysicsWorld::colliderChanged(Collider& c) { scene_->colliderChanged(c); }
std::vector<WorldShape> PhysicsWorld::bodyShapes(Rigidbody& b) { return scene_->bodyShapes(b); }

void PhysicsWorld::simulate(double step) { scene_->step(static_cast<float>(step)); }
void PhysicsWorld::afterSimulate() { scene_->dispatchTriggers(); }

}  // namespace eng
