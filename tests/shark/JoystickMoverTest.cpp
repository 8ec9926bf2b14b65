/*
 * Pushes a virtual joystick and checks how far and which way JoystickMover carries its object
 * relative to a camera. Each test mounts a ride at height 5 and a view with a chosen yaw, holds
 * the stick for ten frames, and compares position and facing.
 */
#include "RideCameraFixture.h"
#include "shark/JoystickMover.h"

namespace {

struct JoystickMoverTest : RideCameraTest {
  // The view is also pitched down by 30 degrees. Movement must ignore that, so the height stays 5
  // and the full speed goes into the level plane.
  void mountMover(const char* cameraYaw) {
    mount(R"([
      { "name": "View", "rotation": [30, )" +
          std::string(cameraYaw) + R"(, 0] },
      { "name": "Ride", "position": [0, 5, 0], "components": [
        { "type": "JoystickMover", "fields": { "MoveSpeed": 4, "cameraTransform": "/View" } } ] }
    ])");
    frames();
  }
  // The stick stays where it is put for ten frames of 0.02 s, so full tilt at speed 4 covers 10 *
  // 4 * 0.02 = 0.8 m.
  void stick(float x, float y) {
    input->setAxis(eng::AxisSource::Joystick, "Horizontal", x);
    input->setAxis(eng::AxisSource::Joystick, "Vertical", y);
    frames(10);
  }
  eng::Transform& ride() { return object("Ride").transform(); }
};

TEST_F(JoystickMoverTest, PushingForwardGoesWhereTheCameraLooksOnTheLevel) {
  mountMover("90");
  stick(0, 1);
  EXPECT_TRUE(nearVec(ride().position(), {10 * 4 * 0.02f, 5, 0}));
  EXPECT_TRUE(nearVec(ride().forward(), {1, 0, 0}));
}

TEST_F(JoystickMoverTest, SidewaysIsTheCamerasRight) {
  mountMover("0");
  stick(1, 0);
  EXPECT_TRUE(nearVec(ride().position(), {10 * 4 * 0.02f, 5, 0}));
  // Half tilt gives half speed: 0.4 m back from 0.8 leaves 0.4.
  stick(-0.5f, 0);
  EXPECT_TRUE(nearVec(ride().position(), {10 * 2 * 0.02f, 5, 0}));
}

TEST_F(JoystickMoverTest, DiagonalsAreNoFasterAndARestingStickLeavesItAlone) {
  mountMover("0");
  // The raw input has length 1.41, yet the distance must still be 0.8 m and not 1.13.
  stick(1, 1);
  EXPECT_NEAR(glm::length(ride().position() - eng::Vec3(0, 5, 0)), 10 * 4 * 0.02f, 1e-4);
  const eng::Vec3 at = ride().position();
  const eng::Vec3 facing = ride().forward();
  stick(0, 0);
  EXPECT_TRUE(nearVec(ride().position(), at));
  EXPECT_TRUE(nearVec(ride().forward(), facing));
}

}  // namespace
