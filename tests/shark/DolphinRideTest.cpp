/*
 * Drives a ride up and down in frames of 0.02 s and checks its height, its speed and the flags it
 * shares through Constant. Rising and sinking move it 10 units a second, or 0.2 a frame. From
 * height 89 it counts as surfaced: the speed drops from 6 to 3, and rising ends in a hold at 90
 * marked by Constant::isFireStart. Sinking also needs Constant::isPlayerMovingDown and releases
 * the hold. The speed goes to the mover on the same object, which uses it in the same frame.
 */
#include "RideCameraFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "shark/DolphinRide.h"
#include "shark/JoystickMover.h"

namespace {

struct DolphinRideTest : RideCameraTest {
  // The ride comes before the mover, so the mover uses the speed set in the same frame.
  void mountRide(float height, const std::string& rideFields = "{}", float parentHeight = 0) {
    // The ride is a child of Sea, so `height` is local and its world height is `height` plus
    // `parentHeight`.
    mount(R"([ { "name": "Sea", "position": [0, )" + std::to_string(parentHeight) + R"(, 0], "children": [
      { "name": "Ride", "position": [0, )" +
          std::to_string(height) + R"(, 0], "components": [
        { "type": "LegacyAnimation", "fields": { "playAutomatically": false,
            "clips": [ { "name": "Swim attack 2", "length": 1 }, { "name": "Idle", "length": 1, "wrap": "loop" } ] } },
        { "type": "CapsuleCollider" },
        { "type": "DolphinRide", "fields": )" +
          rideFields + R"( },
        { "type": "JoystickMover", "fields": { "MoveSpeed": 5 } } ] } ] } ])");
    frames();
  }
  DolphinRide& ride() { return get<DolphinRide>("Sea/Ride"); }
  JoystickMover& mover() { return get<JoystickMover>("Sea/Ride"); }
  float worldHeight() { return position("Sea/Ride").y; }
  float localHeight() { return object("Sea/Ride").transform().localPosition().y; }
  void setLocalHeight(float y) { object("Sea/Ride").transform().setLocalPosition({0, y, 0}); }
};

TEST_F(DolphinRideTest, SpeedIsSixUnderWaterAndThreeFromTheSurfaceHeight) {
  struct Case {
    float height;
    float speed;
  };
  for (Case c : {Case{50, 6}, Case{88.99f, 6}, Case{89, 3}, Case{95, 3}}) {
    SCOPED_TRACE(c.height);
    mountRide(c.height);
    EXPECT_FLOAT_EQ(Constant::fishSpeed, c.speed);
    EXPECT_FLOAT_EQ(mover().MoveSpeed, c.speed);
    EXPECT_FALSE(Constant::isFireStart);
    EXPECT_FLOAT_EQ(worldHeight(), c.height) << "resting: nothing moves it";
  }
}

TEST_F(DolphinRideTest, StartClearsTheFlagsFromTheScene) {
  Constant::isFireStart = true;
  mountRide(50, R"({ "isSharkUp": true, "isMovingDown": true })");
  // With the floor reported far enough, an isMovingDown left over from the scene would sink the
  // ride by 0.2 a frame and show in the height.
  Constant::isPlayerMovingDown = true;
  frames(3);
  EXPECT_FALSE(ride().isSharkUp);
  EXPECT_FALSE(ride().isMovingDown);
  EXPECT_FLOAT_EQ(worldHeight(), 50);
}

TEST_F(DolphinRideTest, RisesTenUnitsASecondThenIsHeldAtTheSurface) {
  mountRide(80);
  // The message finds its method by name at run time, so renaming MoveUp breaks this call without
  // a compile error.
  object("Sea/Ride").sendMessage("MoveUp", true);
  EXPECT_TRUE(logged("Hello..."));
  frames(5);
  EXPECT_NEAR(worldHeight(), 81, 1e-4);
  EXPECT_FLOAT_EQ(Constant::fishSpeed, 6);
  EXPECT_FALSE(Constant::isFireStart);
}

TEST_F(DolphinRideTest, CrossingTheSurfaceTakesOneMoreFrameToClampTo90) {
  // The clamp looks at the height before the step: 88.95 is still below 89, so this frame rises to
  // 89.15 and only the next one sets 90. The speed looks at the height after the step and is 3 at
  // once.
  mountRide(88.95f);
  ride().MoveUp(true);
  frames();
  EXPECT_NEAR(worldHeight(), 89.15f, 1e-4);
  EXPECT_FALSE(Constant::isFireStart);
  EXPECT_FLOAT_EQ(Constant::fishSpeed, 3);

  frames();
  EXPECT_FLOAT_EQ(worldHeight(), 90);
  EXPECT_TRUE(Constant::isFireStart);
  frames(10);
  EXPECT_FLOAT_EQ(worldHeight(), 90);
}

TEST_F(DolphinRideTest, TheSurfacedFlagHoldsTheRideAt90AfterRisingStops) {
  // 89.5 is already past 89, so the first rising frame sets the flag.
  mountRide(89.5f);
  ride().MoveUp(true);
  frames();
  ASSERT_TRUE(Constant::isFireStart);
  object("Sea/Ride").sendMessage("DontMove");
  EXPECT_FALSE(ride().isSharkUp);
  // No rise is requested any more, so only the flag can bring 93 back to 90.
  setLocalHeight(93);
  frames();
  EXPECT_FLOAT_EQ(worldHeight(), 90);
}

TEST_F(DolphinRideTest, SinksOnlyWhileTheFloorIsFarEnough) {
  mountRide(60);
  ride().MoveDown(true);
  frames(5);
  EXPECT_FLOAT_EQ(worldHeight(), 60) << "Constant::isPlayerMovingDown is false: the floor is near";
  EXPECT_FALSE(logged("Moving Down...."));

  Constant::isPlayerMovingDown = true;
  frames(5);
  EXPECT_NEAR(worldHeight(), 59, 1e-4);
  EXPECT_EQ(countLogged("Moving Down...."), 5);
}

TEST_F(DolphinRideTest, SinkingFromTheSurfaceDropsTheHoldAndTheSpeedFollowsTheHeight) {
  mountRide(85);
  ride().MoveUp(true);
  // The climb from 85 to 89 takes about 20 frames; 60 leave ample room to settle at 90.
  frames(60);
  ASSERT_FLOAT_EQ(worldHeight(), 90);
  ride().DontMove();
  ride().MoveDown(true);
  Constant::isPlayerMovingDown = true;
  // One step down gives 89.8, still at or above 89, so the speed stays 3. Five more give 88.8 and
  // the speed becomes 6.
  frames();
  EXPECT_NEAR(worldHeight(), 89.8f, 1e-4);
  EXPECT_FALSE(Constant::isFireStart);
  EXPECT_FLOAT_EQ(mover().MoveSpeed, 3);
  frames(5);
  EXPECT_NEAR(worldHeight(), 88.8f, 1e-4);
  EXPECT_FLOAT_EQ(mover().MoveSpeed, 6);
}

TEST_F(DolphinRideTest, HeightsAreLocalSoAParentAboveZeroShiftsThem) {
  // The speed goes by world height, since a local 80 would give 6. The clamp writes the local
  // height, so 90 ends up at 100 in the world.
  mountRide(80, "{}", 10);  // world height 90: already surfaced
  EXPECT_FLOAT_EQ(mover().MoveSpeed, 3);
  ride().MoveUp(true);
  frames();
  EXPECT_FLOAT_EQ(localHeight(), 90);
  EXPECT_FLOAT_EQ(worldHeight(), 100);
}

TEST_F(DolphinRideTest, TheRideAnimationPlaysOncePerRequest) {
  mountRide(50);
  auto& clips = get<eng::LegacyAnimation>("Sea/Ride");
  clips.play("Idle");
  object("Sea/Ride").sendMessage("OnDolphinRide");
  EXPECT_TRUE(ride().isSwingRide);
  frames();
  EXPECT_TRUE(clips.isPlaying("Swim attack 2"));
  EXPECT_FALSE(ride().isSwingRide);
  // Idle is started again so that a second, unrequested start of the ride clip would be seen.
  clips.play("Idle");
  frames();
  EXPECT_FALSE(clips.isPlaying("Swim attack 2"));
}

TEST_F(DolphinRideTest, TheJoystickMoverSwimsAtTheRideSpeed) {
  mountRide(50);
  input->setAxis(eng::AxisSource::Joystick, "Vertical", 1);
  frames(10);
  EXPECT_NEAR(position("Sea/Ride").z, 10 * 6 * 0.02f, 1e-4);

  // This also puts z back to 0. The new speed counts from the first of the ten frames, giving 0.6;
  // a mover running before the ride would spend one frame at 6 and reach 0.66.
  object("Sea/Ride").transform().setPosition({0, 95, 0});
  frames(10);
  EXPECT_NEAR(position("Sea/Ride").z, 10 * 3 * 0.02f, 1e-4);
}

}  // namespace
