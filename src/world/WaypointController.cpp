#include "world/WaypointController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {
// Closer than this the mover has no direction to face, so it keeps its heading.
constexpr float kFacingEpsilon = 1e-6f;
// A direction this close to the one the heading was made for keeps that heading (about 0.08 degrees).
constexpr float kSameDirection = 1 - 1e-6f;

// A normalised blend that turns as far as a slerp by `t` would, to within half a degree: the weight is
// corrected by a polynomial fitted in the cosine of the angle, so no trigonometry is needed.
eng::Quat blendToward(eng::Quat from, eng::Quat to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float cosine = glm::dot(from, to);
  if (cosine < 0) {
    to = -to;
    cosine = -cosine;
  }
  const float k = 0.931872f + cosine * (-1.25654f + cosine * 0.331442f);
  const float weight = t + t * (t - 0.5f) * (t - 1) * k;
  return glm::normalize(from * (1 - weight) + to * weight);
}
}  // namespace

void WaypointController::describe(eng::TypeBuilder<WaypointController>& b) {
  b.field("waypoints", &WaypointController::waypoints)
      .field("targetWaypointIndex", &WaypointController::targetWaypointIndex)
      .field("minDistance", &WaypointController::minDistance)
      .field("movementSpeed", &WaypointController::movementSpeed)
      .field("rotationSpeed", &WaypointController::rotationSpeed)
      .field("isDeath", &WaypointController::isDeath);
}

void WaypointController::enabled() { beginRoute(); }

void WaypointController::started() { beginRoute(); }

void WaypointController::beginRoute() {
  lastWaypointIndex = static_cast<int>(waypoints.size()) - 1;
  // A start index outside the loop (or an empty loop) would read past the list: start from the first point.
  if (targetWaypointIndex < 0 || targetWaypointIndex > lastWaypointIndex) targetWaypointIndex = 0;
  targetWaypoint = waypoints.empty() ? nullptr : waypoints[targetWaypointIndex];
  if (targetWaypoint) transform().setPosition(targetWaypoint->transform().position());
}

void WaypointController::update() {
  if (isDeath) return;
  const eng::GameObject* target = targetWaypoint.get();
  if (!target) return;
  const float dt = static_cast<float>(time().deltaTime());
  const float step = movementSpeed * dt;
  const float turn = rotationSpeed * dt;

  eng::Transform& self = transform();
  const eng::Vec3 position = self.position();
  const eng::Vec3 goal = target->transform().position();
  const eng::Vec3 toTarget = goal - position;
  const float squared = glm::dot(toTarget, toTarget);
  if (squared > kFacingEpsilon) {
    face(toTarget / std::sqrt(squared));
    self.setRotation(blendToward(self.rotation(), heading_, turn));
  }

  CheckDistanceToWaypoint(std::sqrt(squared));
  const eng::GameObject* next = targetWaypoint.get();
  if (!next) return;
  self.setPosition(eng::moveTowards(position, next == target ? goal : next->transform().position(), step));
}

// Along an edge the direction to the target stays the same, so the look rotation is worked out again
// only when the direction changes: a new target, or the mover or its target moved by other means.
void WaypointController::face(eng::Vec3 direction) {
  if (glm::dot(direction, headingDirection_) >= kSameDirection) return;
  headingDirection_ = direction;
  heading_ = eng::lookRotation(direction);
}

void WaypointController::CheckDistanceToWaypoint(float currentDistance) {
  if (currentDistance > minDistance) return;
  ++targetWaypointIndex;
  UpdateTargetWaypoint();
}

void WaypointController::UpdateTargetWaypoint() {
  if (targetWaypointIndex > lastWaypointIndex) targetWaypointIndex = 0;
  targetWaypoint = waypoints[targetWaypointIndex];
}
