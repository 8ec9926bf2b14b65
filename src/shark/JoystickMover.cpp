/*
 * Each update reads the stick, caps its length at 1, lets heading() lay it on the horizontal
 * plane, then moves the object along that vector and turns it to face the same way.
 */
#include "shark/JoystickMover.h"

#include "engine/input/Input.h"

void JoystickMover::describe(eng::TypeBuilder<JoystickMover>& b) {
  b.field("MoveSpeed", &JoystickMover::MoveSpeed).field("cameraTransform", &JoystickMover::cameraTransform);
}

void JoystickMover::update() {
  const eng::Input* input = engine().system<eng::Input>();
  if (!input) return;
  eng::Vec2 stick{input->joystickAxis("Horizontal"), input->joystickAxis("Vertical")};
  float deflection = glm::length(stick);
  // A stick at rest keeps the last facing, and lookRotation never gets a zero direction.
  if (deflection < 1e-4f) return;
  if (deflection > 1) stick /= deflection;  // diagonals are no faster than straight moves
  eng::Vec3 move = heading(stick);
  eng::Transform& t = transform();
  t.setPosition(t.position() + move * (MoveSpeed * static_cast<float>(time().deltaTime())));
  t.setRotation(eng::lookRotation(move));
}

eng::Vec3 JoystickMover::heading(eng::Vec2 stick) const {
  eng::Vec3 forward{0, 0, 1};
  if (const eng::GameObject* camera = cameraTransform.get()) {
    eng::Vec3 f = camera->transform().forward();
    f.y = 0;
    // A camera looking straight up or down leaves no horizontal part to normalize, so world +Z
    // stays forward.
    if (glm::length(f) > 1e-4f) forward = glm::normalize(f);
  }
  eng::Vec3 right{forward.z, 0, -forward.x};  // left-handed: right is forward turned 90 degrees about +Y
  return right * stick.x + forward * stick.y;
}
