#pragma once
#include "engine/core/Core.h"

// Follows a mount point on the shark and looks slightly above the shark, rolling with it. Runs late
// in the frame, after the shark has moved; does nothing until both references are set. It eases
// toward the mount at the same pace whatever the frame rate, jumps there when the shark has been
// moved far away (a level's spawn point), and keeps clear of the floor, the beach and the rocks.
class SimpleFixedCamera : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SimpleFixedCamera";
  static void describe(eng::TypeBuilder<SimpleFixedCamera>& b);
  // Farther than this from the mount, the camera is taken there at once.
  static constexpr float kJumpDistance = 25;

  eng::Ref<eng::GameObject> lookTarget;
  eng::Ref<eng::GameObject> cameraTargetPosition;  // the mount point
  // How quickly the camera closes in on the mount, per second: each second leaves exp(-speed) of the
  // gap. 0 holds it still.
  float smoothFallowSpeed = 10;
  float heightFromTarget = 0.2f;  // upward bias added to the look direction
  float pitch = 0;                // scene data only
  float yaw = 0;                  // scene data only
  eng::Vec3 smoothRotation{0};    // scene data only

  void lateUpdate() override;

 private:
  eng::Vec3 followed(eng::Vec3 mount) const;
  bool placed_ = false;
};
