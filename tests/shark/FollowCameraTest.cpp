/*
 * Drives the fixed and free follow cameras, and the switch between them, in a small headless
 * scene: a shark with a mount point behind it and one camera object carrying all three camera
 * scripts. Each test first calls mountRig, which builds the scene and runs a frame, so the switch
 * has already settled on the fixed camera. Tests of the free camera then go through switchToFree,
 * since mouse input matters to that camera only while it is enabled. After that they move the
 * shark or feed input, advance frames, and compare the camera's transform with positions worked
 * out by hand.
 */
#include <cmath>

#include "RideCameraFixture.h"
#include "shark/SimpleCamera.h"
#include "shark/SimpleFixedCamera.h"
#include "shark/SimpleFreeCamera.h"

namespace {

// Length in seconds of one frame run by frames(). The one-step smoothing checks multiply by it, so
// they hold only while the two agree.
constexpr float kDt = 0.02f;

struct FollowCameraTest : RideCameraTest {
  // Both field sets can be replaced so that a test can leave a reference out. The scene stores the
  // fixed camera disabled and the free one enabled, the reverse of the state expected after the
  // first frame, so the starting camera is chosen by the switch and not by the scene.
  void mountRig(
      const std::string& fixedFields = R"({ "lookTarget": "/Shark", "cameraTargetPosition": "/Shark/Mount" })",
      const std::string& freeFields = R"({ "lookTarget": "/Shark" })") {
    mount(R"([
      { "name": "Shark", "position": [0, 80, 0], "children": [ { "name": "Mount", "position": [0, 2, -6] } ] },
      { "name": "Cam", "position": [0, 50, 0], "components": [
        { "type": "SimpleFixedCamera", "enabled": false, "fields": )" +
          fixedFields + R"( },
        { "type": "SimpleFreeCamera", "fields": )" +
          freeFields + R"( },
        { "type": "SimpleCamera" } ] }
    ])");
    frames();
  }
  SimpleFixedCamera& fixedCam() { return get<SimpleFixedCamera>("Cam"); }
  SimpleFreeCamera& freeCam() { return get<SimpleFreeCamera>("Cam"); }
  eng::Transform& cam() { return object("Cam").transform(); }
  eng::Transform& shark() { return object("Shark").transform(); }
  // Runs a frame with the key down and another with it up, so that the next tap counts as a new
  // press.
  void tapC() {
    input->pressKey("c");
    frames();
    input->releaseKey("c");
    frames();
  }
  void switchToFree() {
    tapC();
    ASSERT_TRUE(freeCam().isEnabled());
  }
  // Feeds one frame of mouse movement. The free camera turns 10 degrees per unit, so mouse(9, 0)
  // adds 90 degrees of yaw.
  void mouse(float x, float y) {
    input->moveAxis(eng::AxisSource::Engine, "Mouse X", x);
    input->moveAxis(eng::AxisSource::Engine, "Mouse Y", y);
    frames();
  }
};

TEST_F(FollowCameraTest, StartsOnTheFixedCameraAndCTogglesBothWays) {
  mountRig();
  EXPECT_TRUE(fixedCam().isEnabled());
  EXPECT_FALSE(freeCam().isEnabled());

  input->pressKey("c");
  frames(5);  // held: only the frame it went down counts
  EXPECT_FALSE(fixedCam().isEnabled());
  EXPECT_TRUE(freeCam().isEnabled());

  input->releaseKey("c");
  frames();
  tapC();
  EXPECT_TRUE(fixedCam().isEnabled());
  EXPECT_FALSE(freeCam().isEnabled());
}

TEST_F(FollowCameraTest, FixedCameraSitsOnTheMountAndLooksJustAboveTheShark) {
  mountRig();
  EXPECT_TRUE(nearVec(cam().position(), {0, 82, -6}));
  // The mount is 2 above and 6 behind the shark, which gives this direction. The 0.2 lift is added
  // to the unit vector and not to the target point, so it raises the view by the same angle at any
  // distance: y goes from about -0.316 to -0.116 before the final normalising.
  const eng::Vec3 toShark = glm::normalize(eng::Vec3(0, -2, 6));
  EXPECT_TRUE(nearVec(cam().forward(), glm::normalize(toShark + eng::Vec3(0, 0.2f, 0))));

  shark().setPosition({5, 40, 3});
  frames();
  EXPECT_TRUE(nearVec(cam().position(), {5, 42, -3})) << "moved far away (a spawn point), the shark is met at once";
}

TEST_F(FollowCameraTest, FixedCameraRollsWithTheShark) {
  mountRig();
  shark().setEulerAngles({0, 0, 30});
  frames();
  // A camera right vector at 90 degrees to the shark's up means both share the same roll. For a 30
  // degree roll its y is about 0.5 in size, well clear of the 0.3 limit below, while a level
  // camera would give 0.
  EXPECT_NEAR(glm::dot(cam().right(), shark().up()), 0, 1e-4);
  EXPECT_GT(std::abs(cam().right().y), 0.3f) << "the camera is rolled, not level";
}

// The gap to the mount closes by the same share per second at any frame rate: exp(-speed) of it is
// left after a second, so a 4 m step is about 63% closed after a tenth of a second at speed 10.
TEST_F(FollowCameraTest, FixedCameraEasesTowardTheMountAtTheSamePaceAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(fps);
    // Mounting again for each rate puts the camera back at x = 0, so every run closes the same 4 m
    // gap.
    mountRig();
    shark().setPosition({4, 80, 0});
    // Whole frames only: 3, 6 and 14 for the three rates. At 144 fps, 14 frames last 0.097 s and
    // not 0.1 s, so the expected value uses tenth / fps and comes to about 2.49 there, against
    // 2.53 at the other two.
    const int tenth = static_cast<int>(std::lround(fps / 10));
    for (int i = 0; i < tenth; ++i) engine.frame(1 / fps);
    EXPECT_NEAR(cam().position().x, 4 * (1 - std::exp(-10 * tenth / fps)), 1e-3);
    EXPECT_NEAR(cam().position().y, 82, 1e-4);
    // Nine more tenths make about one second in total, when 4 * exp(-10), roughly 0.0002, is left
    // of the gap.
    for (int i = 0; i < 9 * tenth; ++i) engine.frame(1 / fps);
    EXPECT_NEAR(cam().position().x, 4, 1e-3);
  }
}

TEST_F(FollowCameraTest, FixedCameraWithoutBothReferencesStaysPut) {
  // Each case leaves out one of the two references. The camera must then keep the position the
  // scene gave it and its default view along +Z.
  for (const char* fields : {R"({ "lookTarget": "/Shark" })", R"({ "cameraTargetPosition": "/Shark/Mount" })"}) {
    SCOPED_TRACE(fields);
    mountRig(fields);
    frames(3);
    EXPECT_TRUE(nearVec(cam().position(), {0, 50, 0}));
    EXPECT_TRUE(nearVec(cam().forward(), {0, 0, 1}));
  }
}

TEST_F(FollowCameraTest, FreeCameraSettlesBehindAndAboveTheShark) {
  mountRig();
  switchToFree();
  frames(400);
  // The resting place is 2 above the shark and 10 back along the view: (0, 80, 0) becomes (0, 82,
  // -10). With yaw 90 the view is +X, so the same rule gives (-10, 82, 0).
  EXPECT_TRUE(nearVec(cam().position(), {0, 82, -10}, 1e-3f));

  mouse(9, 0);  // 90 degrees of yaw: the camera ends up on the shark's -X side
  frames(400);
  EXPECT_TRUE(nearVec(cam().position(), {-10, 82, 0}, 1e-3f));
  EXPECT_TRUE(nearVec(cam().forward(), {1, 0, 0}, 1e-4f));
}

TEST_F(FollowCameraTest, FreeCameraPitchIsClampedAndTiltsTheViewDown) {
  mountRig();
  switchToFree();
  mouse(0, 1);
  EXPECT_FLOAT_EQ(freeCam().pitch, 10);
  // The pitch target would reach 10 + 100 = 110 and is held at 80. The later move of -20 would
  // take it to -120 and is held at -10, so the range is -10 to 80.
  mouse(0, 10);
  EXPECT_FLOAT_EQ(freeCam().pitch, 80);
  frames(400);
  EXPECT_NEAR(cam().eulerAngles().x, 80, 1e-2);
  EXPECT_LT(cam().forward().y, -0.9f);
  // At pitch 80 the 10 m arm alone rises 10 * sin(80), about 9.85.
  EXPECT_GT(cam().position().y, shark().position().y + 9) << "looking down on the shark from above";

  mouse(0, -20);
  EXPECT_FLOAT_EQ(freeCam().pitch, -10);
}

TEST_F(FollowCameraTest, FreeCameraYawIsNeverWrapped) {
  mountRig();
  switchToFree();
  // Five moves of 100 degrees each add up to 500. Wrapping the target would make the smoothing
  // turn back the short way; only the final rotation reads as 500 - 360 = 140.
  for (int i = 0; i < 5; ++i) mouse(10, 0);
  EXPECT_FLOAT_EQ(freeCam().yaw, 500);
  frames(400);
  EXPECT_NEAR(freeCam().smoothRotation.y, 500, 1e-2) << "the smoothing works on the raw numbers";
  EXPECT_NEAR(cam().eulerAngles().y, 140, 1e-2);
}

TEST_F(FollowCameraTest, FreeCameraSmoothsRotationAndHeightButNotTheHorizontalPosition) {
  mountRig();
  switchToFree();
  // Lets the height settle at 82 first, so that the single step measured below starts from a known
  // state.
  frames(400);
  const float heightBefore = cam().position().y;
  shark().setPosition({4, 60, 7});
  mouse(3, 0);  // yaw target 30
  // One step covers kDt * 3 of the gap: 30 * 0.02 * 3 = 1.8 degrees.
  EXPECT_NEAR(freeCam().smoothRotation.y, 30 * kDt * 3, 1e-4);
  const float yaw = glm::radians(freeCam().smoothRotation.y);
  const eng::Vec3 forward{std::sin(yaw), 0, std::cos(yaw)};
  // The arm follows the smoothed yaw of 1.8 degrees, not the target of 30. X and Z land on this
  // point in the same frame, while the height covers only 0.02 * 8 = 0.16 of the way, from 82 to
  // about 78.8.
  const eng::Vec3 desired = eng::Vec3(4, 62, 7) - forward * 10.0f;
  EXPECT_NEAR(cam().position().x, desired.x, 1e-4);
  EXPECT_NEAR(cam().position().z, desired.z, 1e-4);
  EXPECT_NEAR(cam().position().y, heightBefore + (desired.y - heightBefore) * kDt * 8, 1e-3);
}

TEST_F(FollowCameraTest, FreeCameraWithoutATargetDoesNothing) {
  mountRig(R"({ "lookTarget": "/Shark", "cameraTargetPosition": "/Shark/Mount" })", "{}");
  switchToFree();
  const eng::Vec3 before = cam().position();
  mouse(5, 5);
  // Without a target the mouse is not even accumulated, so no stored turn can show up later.
  EXPECT_FLOAT_EQ(freeCam().pitch, 0);
  EXPECT_FLOAT_EQ(freeCam().yaw, 0);
  EXPECT_TRUE(nearVec(cam().position(), before));
}

}  // namespace
