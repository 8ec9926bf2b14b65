/*
 * Connects a collider's lifetime and setters to the physics world: enabling registers it,
 * disabling removes it, and changes in between are reported. The world is looked up on each call,
 * and without one the calls do nothing further.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::describe(TypeBuilder<Collider>& b) {
  b.field("isTrigger", &Collider::isTrigger_).field("center", &Collider::center_);
}

void Collider::setTrigger(bool trigger) {
  isTrigger_ = trigger;
  changed();
}

void Collider::setCenter(Vec3 c) {
  center_ = c;
  changed();
}

void Collider::changed() {
  // Without an entry there is nothing to update; a new registration reads the current settings
  // anyway.
  if (!link_.entry) return;
  if (auto* world = engine().system<PhysicsWorld>()) world->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

void Collider::enabled() {
  if (auto* world = engine().system<PhysicsWorld>()) world->addCollider(*this);
}

void Collider::disabled() {
  if (auto* world = engine().system<PhysicsWorld>()) world->removeCollider(*this);
}

}  // namespace eng
