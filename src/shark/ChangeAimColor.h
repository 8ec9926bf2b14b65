#pragma once
#include "engine/core/Core.h"
#include "engine/physics/RaycastHit.h"

// Measures the distance to what lies below its object and, when that is the floor, publishes whether
// the object may still sink (Constant::isPlayerMovingDown): not within 2 units, yes beyond them.
class ChangeAimColor : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ChangeAimColor";

  static constexpr float kRayLength = 100;
  static constexpr float kFloorClearance = 2;

  eng::RaycastHit hit;  // the last hit
  float dis = 0;        // distance of the last hit

  void update() override;
};
