#include "engine/physics/DynamicsWorld.h"

namespace eng {

DynamicsWorld::DynamicsWorld() { world_.setGravity(btVector3(0, 0, 0)); }

DynamicsWorld::~DynamicsWorld() = default;

void DynamicsWorld::addBody(btRigidBody& body) { world_.addRigidBody(&body); }
void DynamicsWorld::removeBody(btRigidBody& body) { world_.removeRigidBody(&body); }

void DynamicsWorld::addStatic(btCollisionObject& object) {
  world_.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void DynamicsWorld::removeStatic(btCollisionObject& object) { world_.removeCollisionObject(&object); }

void DynamicsWorld::moved(btCollisionObject& object) { world_.updateSingleAabb(&object); }

// A zero sub-step count makes the backend take exactly one step of the given length.
void DynamicsWorld::step(float seconds) { world_.stepSimulation(seconds, 0); }

}  // namespace eng
