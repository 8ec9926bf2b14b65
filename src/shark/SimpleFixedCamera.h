#pragma once
#include "engine/core/Core.h"

// Rides along a mount point on the shark and looks slightly above the shark, rolling with it. Runs
// late in the frame, after the shark has moved; does nothing until both references are set.
class SimpleFixedCamera : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SimpleFixedCamera";
  static void describe(eng::TypeBuilder<SimpleFixedCamera>& b);

  eng::Ref<eng::GameObject> lookTarget;
  eng::Ref<eng::GameObject> cameraTargetPosition;  // the mount point
  // Per-frame interpolation factor toward the mount point, clamped to [0, 1] and not scaled by the
  // frame time: at 1 or more the camera sits on the mount point every frame.
  float smoothFallowSpeed = 10;
  float heightFromTarget = 0.2f;  // upward bias added to the look direction
  float pitch = 0;                // scene data only
  float yaw = 0;                  // scene data only
  eng::Vec3 smoothRotation{0};    // scene data only

  void lateUpdate() override;
};
