#pragma once
#include <vector>

#include "engine/core/Core.h"

// Moves a swimmer, diver or boat round a closed loop of waypoints at a constant speed, turning smoothly
// toward the point it is heading for. Every enable puts the object on its current target at once, so a
// mover switched off half-way resumes from that waypoint.
class WaypointController : public eng::Component {
 public:
  static constexpr const char* kTypeName = "WaypointController";
  static void describe(eng::TypeBuilder<WaypointController>& b);

  std::vector<eng::Ref<eng::GameObject>> waypoints;  // the loop, in travel order
  eng::Ref<eng::GameObject> targetWaypoint;
  int targetWaypointIndex = 0;  // its scene value is where the loop starts
  float minDistance = 0.1f;     // arrival distance
  int lastWaypointIndex = -1;
  float movementSpeed = 3;  // units per second
  float rotationSpeed = 2;  // turning interpolation rate per second
  bool isDeath = false;     // stands still while set

  void enabled() override;
  void started() override;
  void update() override;

 private:
  void beginRoute();
  void face(eng::Vec3 direction);
  void CheckDistanceToWaypoint(float currentDistance);
  void UpdateTargetWaypoint();

  eng::Vec3 headingDirection_{0};  // unit direction `heading_` looks along; zero before the first frame
  eng::Quat heading_{eng::kIdentityQuat};
};
