#pragma once
#include "engine/core/Core.h"

// Orbits the shark under pointer control at a fixed distance and height. The pointer's "Mouse Y"
// drives the pitch (clamped to pitchYawClamp) and "Mouse X" the yaw (never wrapped); the rotation is
// smoothed toward them, the position follows at once horizontally and with smoothing in height. Runs
// late in the frame; does nothing while lookTarget is empty. Like the fixed camera, it keeps clear of
// the floor, the beach and the rocks.
class SimpleFreeCamera : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SimpleFreeCamera";
  static void describe(eng::TypeBuilder<SimpleFreeCamera>& b);

  eng::Ref<eng::GameObject> lookTarget;
  float mouseSencibility = 10;         // degrees per unit of pointer axis
  float smoothFallowSpeed = 3;         // rotation smoothing rate, per second
  float smoothYFallowSpeed = 8;        // height smoothing rate, per second
  float distFromTarget = 10;           // behind the target along the camera's forward axis
  float highFromTarget = 2;            // above the target
  float distScrollSencibility = 0.5f;  // scene data only
  float pitch = 0;                     // degrees, accumulated
  float yaw = 0;                       // degrees, accumulated
  eng::Vec2 pitchYawClamp{-10, 80};    // lower and upper limit of pitch
  eng::Vec3 smoothRotation{0};         // smoothed (pitch, yaw, roll), degrees

  void lateUpdate() override;
};
