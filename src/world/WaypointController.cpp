#include "world/WaypointController.h"

#include <glm/geometric.hpp>

namespace {
// Closer than this the mover has no direction to face, so it keeps its heading.
constexpr float kFacingEpsilon = 1e-6f;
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
  if (isDeath || !targetWaypoint) return;
  const float dt = static_cast<float>(time().deltaTime());
  const float step = movementSpeed * dt;
  const float turn = rotationSpeed * dt;

  eng::Transform& self = transform();
  const eng::Vec3 position = self.position();
  const eng::Vec3 toTarget = targetWaypoint->transform().position() - position;
  if (glm::dot(toTarget, toTarget) > kFacingEpsilon)
    self.setRotation(eng::slerp(self.rotation(), eng::lookRotation(toTarget), turn));

  CheckDistanceToWaypoint(glm::length(toTarget));
  if (!targetWaypoint) return;
  self.setPosition(eng::moveTowards(position, targetWaypoint->transform().position(), step));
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
