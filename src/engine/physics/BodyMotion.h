#pragma once
#include "engine/math/Math.h"
#include "engine/physics/PendingForces.h"
#include "engine/physics/RigidbodyConstraints.h"

// Our own velocity law for dynamic bodies, applied before the backend integrates positions and solves
// contacts: queued forces, gravity, the linear drag law, constraints and the angular speed limit.
namespace eng {

struct MotionSettings {
  float mass = 1;
  glm::mat3 inverseInertia{1.f};  // world frame
  Vec3 gravity{0};                // already zero when the body ignores gravity
  float drag = 0;
  float angularDrag = 0;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  float maxAngularSpeed = 7;
};

struct Velocities {
  Vec3 linear{0};
  Vec3 angular{0};
};

Velocities advanceVelocities(Velocities v, const PendingForces& pending, const MotionSettings& s, float step);
// Kinetic energy per unit mass with unit inertia: the sleeping test's measure.
float restEnergy(const Velocities& v);

}  // namespace eng
