#pragma once
#include "engine/core/Core.h"

// The virtual joystick's third-person mover: walks its object over the horizontal plane with the
// joystick's "Horizontal" and "Vertical" axes at MoveSpeed and turns it to face the way it goes. The
// axes are taken relative to the heading of `cameraTransform` when one is set, else to the world axes.
class JoystickMover : public eng::Component {
 public:
  static constexpr const char* kTypeName = "JoystickMover";
  static void describe(eng::TypeBuilder<JoystickMover>& b);

  float MoveSpeed = 5;  // units per second at full deflection
  eng::Ref<eng::GameObject> cameraTransform;

  void update() override;

 private:
  eng::Vec3 heading(eng::Vec2 stick) const;
};
