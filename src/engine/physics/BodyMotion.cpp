/*
 * Computes a body's next velocities from plain values, without touching the backend. Queued forces
 * and gravity are summed first and drag scales the sum; frozen axes and the spin limit come last,
 * so no later term can bring back what they removed.
 */
#include "engine/physics/BodyMotion.h"

#include <algorithm>

namespace eng {

namespace {

Vec3 zeroFrozen(Vec3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                RigidbodyConstraints z) {
  if (hasAll(c, x)) v.x = 0;
  if (hasAll(c, y)) v.y = 0;
  if (hasAll(c, z)) v.z = 0;
  return v;
}

// Drag 2 over a step of 0.02 keeps 0.96 of the speed. The outer floor stops a body under very high
// drag instead of reversing it.
float dragFactor(float drag, float step) { return std::max(0.f, 1.f - std::max(0.f, drag) * step); }

}  // namespace

Velocities advanceVelocities(Velocities v, const PendingForces& p, const MotionSettings& s, float step) {
  using M = ForceMode;
  float invMass = 1.f / s.mass;
  // With mass 2 and step 0.02, a force of 10 adds 0.1 and an impulse of 10 adds 5.
  v.linear += p.linear[int(M::Force)] * (invMass * step) + p.linear[int(M::Acceleration)] * step +
              p.linear[int(M::Impulse)] * invMass + p.linear[int(M::VelocityChange)];
  v.angular += s.inverseInertia * (p.angular[int(M::Force)] * step + p.angular[int(M::Impulse)]) +
               p.angular[int(M::Acceleration)] * step + p.angular[int(M::VelocityChange)];
  v.linear += s.gravity * step;

  v.linear *= dragFactor(s.drag, step);
  v.angular *= dragFactor(s.angularDrag, step);

  using C = RigidbodyConstraints;
  v.linear = zeroFrozen(v.linear, s.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
  v.angular = zeroFrozen(v.angular, s.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
  float speed = glm::length(v.angular);
  float limit = std::max(0.f, s.maxAngularSpeed);
  // Scaling the whole vector keeps the spin axis.
  if (speed > limit) v.angular *= limit / speed;
  return v;
}

float restEnergy(const Velocities& v) {
  return 0.5f * glm::dot(v.linear, v.linear) + 0.5f * glm::dot(v.angular, v.angular);
}

}  // namespace eng
