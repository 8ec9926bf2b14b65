/*
 * Records what scripts ask of a body: settings, velocities, move targets and pending forces, the
 * latter three held in live_ until the physics step takes them up. Requests for motion also wake
 * the body, so a sleeping one responds. Forces are dropped while the body is kinematic or has no
 * entry in the physics scene.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

void Rigidbody::describe(TypeBuilder<Rigidbody>& b) {
  b.field("mass", &Rigidbody::mass_)
      .field("drag", &Rigidbody::drag_)
      .field("angularDrag", &Rigidbody::angularDrag_)
      .field("useGravity", &Rigidbody::useGravity_)
      .field("isKinematic", &Rigidbody::isKinematic_)
      .field("freezeRotation", &Rigidbody::freezeRotation_)
      .field("constraints", &Rigidbody::constraints_)
      .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
      .op("WakeUp", &Rigidbody::wakeUp);
}

void Rigidbody::setMass(float m) {
  if (std::isfinite(m) && m > 0) mass_ = m;
}

// freezeRotation_ is a field of its own, so it is merged in on reading and may be set without the
// matching bits in constraints_.
RigidbodyConstraints Rigidbody::constraints() const {
  return freezeRotation_ ? constraints_ | RigidbodyConstraints::FreezeRotation : constraints_;
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  // Without this reset the getter would add the rotation bits back to a mask that leaves them out.
  freezeRotation_ = false;
}

// Turning it off clears all three rotation bits, including one set singly through setConstraints.
void Rigidbody::setFreezeRotation(bool on) {
  constraints_ =
      on ? constraints_ | RigidbodyConstraints::FreezeRotation : constraints_ & ~RigidbodyConstraints::FreezeRotation;
  freezeRotation_ = on;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (isKinematic_) return;
  live_.velocity = v;
  wakeUp();
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (isKinematic_) return;
  live_.angularVelocity = w;
  wakeUp();
}

void Rigidbody::movePosition(Vec3 target) {
  live_.targetPosition = target;
  wakeUp();
}

void Rigidbody::moveRotation(Quat target) {
  live_.targetRotation = glm::normalize(target);
  wakeUp();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (!acceptsForces()) return;
  live_.pending.addLinear(force, mode);
  wakeUp();
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (!acceptsForces()) return;
  live_.pending.addAngular(torque, mode);
  wakeUp();
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!acceptsForces()) return;
  addForce(force, mode);
  // The arm starts at the object's origin, which is the centre of mass, so a force applied exactly
  // there gives no torque.
  addTorque(glm::cross(worldPoint - position(), force), mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  auto* world = engine().system<PhysicsWorld>();
  if (!acceptsForces() || !world) return;
  Vec3 centreOfMass = position();
  Vec3 point = centreOfMass;
  float nearest = std::numeric_limits<float>::infinity();
  bool inside = false;
  for (const WorldShape& shape : world->bodyShapes(*this)) {
    if (contains(shape, centre)) inside = true;
    Vec3 p = closestPoint(shape, centre);
    float d = glm::length(p - centre);
    if (d < nearest) {
      nearest = d;
      point = p;
    }
  }
  // For a centre inside a collider, closestPoint returns the centre itself, which gives no
  // direction; pushing at the centre of mass does. A body without shapes keeps that point too.
  if (inside) point = centreOfMass;
  float distance = glm::length(point - centre);
  if (radius > 0 && distance > radius) return;
  // With force 100, radius 10 and distance 4 the strength is 100 * (1 - 0.4) = 60.
  float strength = radius > 0 ? force * (1.f - distance / radius) : force;
  Vec3 push = point - (centre - Vec3(0, upwardsModifier, 0));
  float len = glm::length(push);
  if (len < 1e-6f) return;  // no direction to push along
  addForceAtPosition(push / len * strength, point, mode);
}

void Rigidbody::wakeUp() {
  live_.asleep = false;
  live_.calmSteps = 0;
}

void Rigidbody::sleep() {
  if (isKinematic_) return;
  live_.asleep = true;
  live_.velocity = Vec3(0);
  live_.angularVelocity = Vec3(0);
}

void Rigidbody::enabled() {
  if (auto* world = engine().system<PhysicsWorld>()) world->addBody(*this);
}

void Rigidbody::disabled() {
  if (auto* world = engine().system<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace eng
