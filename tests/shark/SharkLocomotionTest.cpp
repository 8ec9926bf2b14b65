// Swimming and steering of the shark prefab, driven through the input service.
#include <cmath>
#include <set>

#include "SharkTestWorld.h"

using namespace eng;
using namespace sharktest;

namespace {

// Every test starts from a shark at the origin in open water that has already run one frame. Input
// set after that is read in the next frame and moves the shark in the physics step of the frame
// after, so most tests spend one extra frame before they measure. The raw pointers stay usable
// because no test here replaces the scene.
class SharkLocomotionTest : public SharkTestWorld {
 protected:
  void SetUp() override {
    load("open_water.json");
    shark = &spawnShark();
    frames(1);  // started: the body is set up, and the first frame's input has been read
    rb = shark->sharkRb.get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use rb without
    // checking it.
    ASSERT_NE(rb, nullptr);
  }
  Vec3 position() const { return shark->transform().position(); }
  Vec3 euler() const { return shark->transform().eulerAngles(); }
  // Distance travelled in one frame, which is one physics step.
  float stepLength() {
    const Vec3 before = position();
    frames(1);
    return glm::length(position() - before);
  }
  void holdStick(float vertical) { input->setAxis(AxisSource::Touch, "Vertical", vertical); }
  // While the pointer is held the controller keeps the turn and pitch input; once it is released
  // both decay toward 0.
  void holdPointer() { input->pressPointer(Vec2(0), 0); }
  void turnStick(float x) { input->setAxis(AxisSource::Joystick, "Mouse X", x); }

  SharkController* shark = nullptr;
  Rigidbody* rb = nullptr;
};

TEST_F(SharkLocomotionTest, StartUpSetsTheBodyUp) {
  EXPECT_FALSE(rb->useGravity());
  EXPECT_FLOAT_EQ(rb->drag(), 1);
  EXPECT_FLOAT_EQ(rb->angularDrag(), 1);
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationZ);
  EXPECT_EQ(shark->sharkAnim.get(), shark->gameObject().getComponent<Animator>());
  EXPECT_EQ(shark->sharkStats.get(), shark->gameObject().getComponent<PlayerStats>());
}

// A step covers forward * 0.15 units, so full stick gives 1.1 * 0.15 = 0.165 along z.
TEST_F(SharkLocomotionTest, FullStickSwims0point165PerPhysicsStep) {
  holdStick(1);
  frames(1);  // the frame reads the stick; the next step moves
  EXPECT_FLOAT_EQ(shark->forward, 1.1f);
  for (int i = 0; i < 5; ++i) {
    const Vec3 before = position();
    frames(1);
    EXPECT_TRUE(near(position() - before, Vec3(0, 0, 0.165f), 1e-5f)) << "step " << i;
  }
}

// Each step closes 5 * 0.02 = a tenth of the gap between the actual speed and the sprint value.
// From 1.1 toward 2 the first blend gives 1.1 + 0.09 = 1.19, or 0.1785 units. The gap shrinks by a
// constant factor, so the step keeps growing and stays below 2 * 0.15 = 0.3.
TEST_F(SharkLocomotionTest, SprintEasesInTowards0point3PerStepAndDropsOutAtOnce) {
  holdStick(1);
  frames(1);
  shark->isSprint = true;
  shark->forward = 2;  // what the sprint control writes
  frames(1);           // the frame blends; the steps after it show the sprint
  float last = 0.165f;
  for (int i = 0; i < 20; ++i) {
    const float step = stepLength();
    EXPECT_GT(step, last) << "eases in, step " << i;
    EXPECT_LT(step, 0.3f);
    last = step;
  }
  // After this many blends the remaining gap is far below the tolerance.
  frames(150);
  EXPECT_NEAR(stepLength(), 0.3f, 1e-4f);
  EXPECT_NEAR(shark->animatorVelocity, 2.2f, 1e-3f);
  EXPECT_NEAR(shark->sharkAnim->getFloat("velocity"), 2.2f, 1e-3f);

  // Leaving the sprint is not blended: the stick is still at full, so the speed drops straight
  // back to its value.
  shark->isSprint = false;
  frames(1);  // the frame reads the stick again: forward 1.1 and the speed follows at once
  EXPECT_FLOAT_EQ(shark->actualForward, 1.1f);
  EXPECT_NEAR(stepLength(), 0.165f, 1e-5f);
}

TEST_F(SharkLocomotionTest, SprintControlSwimsWithoutTheStick) {
  shark->isSprint = true;
  shark->forward = 2;
  frames(1);
  EXPECT_TRUE(shark->isMoving);
  EXPECT_FLOAT_EQ(shark->forward, 2) << "the stick is not read while sprinting";
  // The blend starts from rest here: 0.2 of speed times 0.15 gives 0.03 units.
  EXPECT_NEAR(stepLength(), 0.2f * 0.15f, 1e-5f) << "first blend step: 0 + (2 - 0) * 5 * 0.02";
  shark->isSprint = false;
  // With the sprint off the untouched stick is read again, which sets the speed to 0 in one frame.
  frames(1);
  EXPECT_FLOAT_EQ(shark->actualForward, 0);
  EXPECT_NEAR(stepLength(), 0, 1e-6f);
}

TEST_F(SharkLocomotionTest, FullTurnOnTheSpotApplies2point4DegreesPerStep) {
  holdPointer();
  turnStick(1);
  frames(10);  // the turn input grows by 0.1 per frame
  // Ten frames at 0.1 each are just enough to reach 1. The rate is only constant from here on, so
  // measuring earlier would give smaller angles.
  ASSERT_FLOAT_EQ(shark->yaw, 1);
  const Vec3 start = position();
  for (int i = 0; i < 5; ++i) {
    const float before = euler().y;
    frames(1);
    // The whole test turns far less than 360 degrees, so the heading can be subtracted without
    // handling the wrap.
    EXPECT_NEAR(euler().y - before, 2.4f, 1e-3f) << "step " << i;
  }
  EXPECT_TRUE(near(position(), start, 1e-6f)) << "no forward speed, no displacement";
  EXPECT_NEAR(euler().x, 0, 1e-3f);
  // Without the clamp these ten frames would take the turn input to 2.
  frames(10);
  EXPECT_FLOAT_EQ(shark->yaw, 1) << "clamped";
}

// Inputs at exactly 0.1 lie inside the dead zone; just beyond it the shark moves.
TEST_F(SharkLocomotionTest, DeadZoneIncludesItsEdges) {
  struct Case {
    float forward, yaw, pitch;
    bool moving;
  };
  holdPointer();  // keeps yaw and pitch where they are set
  frames(1);
  shark->isSprint = true;  // keeps forward where it is set
  // The moving cases come last, so no idle case inherits motion from one of them.
  for (Case c : {Case{0.1f, 0, 0, false}, Case{-0.1f, 0, 0, false}, Case{0, 0.1f, 0, false}, Case{0, -0.1f, 0, false},
                 Case{0, 0, 0.1f, false}, Case{0, 0, -0.1f, false}, Case{0.1f, 0.1f, -0.1f, false},
                 Case{0.1001f, 0, 0, true}, Case{0, -0.1001f, 0, true}, Case{0, 0, 0.1001f, true}}) {
    shark->forward = c.forward;
    shark->yaw = c.yaw;
    shark->pitch = c.pitch;
    // This frame takes in the values just set; drift is measured over the next one.
    frames(1);
    const Vec3 before = position();
    frames(1);
    SCOPED_TRACE(::testing::Message() << c.forward << " " << c.yaw << " " << c.pitch);
    EXPECT_EQ(shark->isMoving, c.moving);
    EXPECT_EQ(shark->sharkAnim->getBool("isMoving"), c.moving);
    // Position is only checked for idle cases, since turn or pitch input alone rotates the shark
    // without displacing it.
    if (!c.moving) {
      EXPECT_TRUE(near(position(), before, 1e-7f)) << "an idle shark only drifts";
    }
  }
}

TEST_F(SharkLocomotionTest, IdleDriftDecaysOnTopOfTheDragAndTheSharkLevelsOut) {
  shark->transform().setEulerAngles(Vec3(30, 60, 20));
  rb->setVelocity(Vec3(0, 0, 1));
  // The levelling target keeps the heading and drops pitch and roll.
  const Quat level = fromEuler(Vec3(0, 60, 0));
  const float tiltBefore = angle(shark->transform().rotation(), level);
  frames(1);
  // The controller takes (1 - step) of the velocity, the body's drag of 1 takes as much again.
  EXPECT_NEAR(rb->velocity().z, 0.98f * 0.98f, 1e-5f);
  // One step removes a tenth of the tilt, whatever its size.
  EXPECT_NEAR(angle(shark->transform().rotation(), level), 0.9f * tiltBefore, 1e-2f);
  EXPECT_NEAR(euler().y, 60, 1) << "the heading is kept";
  frames(9);
  // Ten steps in all, each keeping 0.9604 of the velocity, leave about 0.67 of it.
  EXPECT_NEAR(rb->velocity().z, std::pow(0.98f * 0.98f, 10.f), 1e-4f);
  frames(100);
  // The reference uses the shark's present heading, so only leftover pitch and roll count as an
  // error.
  EXPECT_NEAR(angle(shark->transform().rotation(), fromEuler(Vec3(0, euler().y, 0))), 0, 0.05f);

  // A moving shark keeps its drift: only the drag acts on it.
  holdPointer();
  turnStick(1);
  // Three frames bring the turn input to 0.3, well outside the dead zone. The velocity is set only
  // afterwards, or the idle damping could take part of it.
  frames(3);
  rb->setVelocity(Vec3(0, 0, 1));
  frames(1);
  EXPECT_NEAR(rb->velocity().z, 0.98f, 1e-5f);
}

TEST_F(SharkLocomotionTest, PointerReleaseLetsTurnAndPitchDecay) {
  holdPointer();
  turnStick(1);
  frames(10);
  shark->MoveUp(1);
  // The joystick is not set back to 0, so the decay shows that its turn counts only while the
  // pointer is held.
  input->releasePointer(0);
  frames(1);
  // 1 + (0 - 1) * 0.02 * 4 = 0.92 after one frame, and 0.92 to the tenth power, about 0.43, after
  // ten.
  EXPECT_NEAR(shark->yaw, 0.92f, 1e-5f) << "lerp toward 0 by frame time * 4";
  EXPECT_NEAR(shark->pitch, 0.92f, 1e-5f) << "even a pitch the up/down controls set";
  frames(9);
  EXPECT_NEAR(shark->yaw, std::pow(0.92f, 10.f), 1e-4f);
  EXPECT_NEAR(shark->pitch, std::pow(0.92f, 10.f), 1e-4f);
  EXPECT_NEAR(shark->sharkAnim->getFloat("direction"), shark->yaw, 1e-6f);
  EXPECT_NEAR(shark->sharkAnim->getFloat("pitch"), shark->pitch, 1e-6f);
}

TEST_F(SharkLocomotionTest, PointerModeWithoutHoldSteersByTheEngineMouseAxes) {
  shark->righMousePressedToRotate = false;
  input->moveAxis(AxisSource::Engine, "Mouse X", 3);
  input->moveAxis(AxisSource::Engine, "Mouse Y", 2);
  frames(1);
  // Mouse movement is scaled by 0.1, so 3 gives 0.3, and the vertical axis is negated, so 2 gives
  // -0.2.
  EXPECT_NEAR(shark->yaw, 0.3f, 1e-6f);
  EXPECT_NEAR(shark->pitch, -0.2f, 1e-6f) << "moving the mouse up climbs";
  // 20 would add 2 to the 0.3 already there; the clamp stops it at 1.
  input->moveAxis(AxisSource::Engine, "Mouse X", 20);
  frames(1);
  EXPECT_FLOAT_EQ(shark->yaw, 1);
  frames(1);
  EXPECT_FLOAT_EQ(shark->yaw, 1) << "no decay without the hold";
}

// Pitch read after the step: nose down beyond 45 is set back to 45, nose up beyond 315 to 315.
TEST_F(SharkLocomotionTest, PitchLimitAt45And315) {
  struct Case {
    float startX, expectedX;
  };
  // The shark has to be moving, because an idle one levels itself out and would shift the angles
  // that are meant to stay as set.
  holdStick(1);  // moving, with no turn input
  frames(1);
  for (Case c : {Case{50, 45}, Case{310, 315}, Case{45, 45}, Case{315, 315}, Case{30, 30}, Case{330, 330}}) {
    shark->transform().setEulerAngles(Vec3(c.startX, 20, 0));
    frames(1);
    EXPECT_NEAR(euler().x, c.expectedX, 1e-3f) << "from " << c.startX;
    EXPECT_NEAR(euler().y, 20, 1e-3f) << "from " << c.startX;
  }
}

TEST_F(SharkLocomotionTest, HeldDiveAndClimbStopAtTheLimit) {
  holdPointer();
  frames(1);
  for (float pitchInput : {1.f, -1.f}) {
    shark->transform().setEulerAngles(Vec3(0));
    shark->MoveUp(pitchInput);
    float steepest = 0;
    for (int i = 0; i < 60; ++i) {
      frames(1);
      const float x = euler().x;
      // Euler angles run from 0 to 360, so a climb reads as 315 where a dive reads as 45; this
      // folds both into a steepness of 45.
      steepest = std::max(steepest, x < 180 ? x : 360 - x);
    }
    EXPECT_NEAR(steepest, 45, 1e-3f) << "pitch input " << pitchInput;
  }
}

TEST_F(SharkLocomotionTest, KeyboardModeTurnsWithoutPitchLimit) {
  shark->mouseRotationControlled = false;
  input->setAxis(AxisSource::Touch, "Mouse X", 4);
  frames(1);
  EXPECT_FLOAT_EQ(shark->yaw, 1.4f) << "keyboard yaw is not clamped";
  // The turn goes back to 0 so that the dive below is about one axis only.
  input->setAxis(AxisSource::Touch, "Mouse X", 0);
  shark->MoveUp(3);
  frames(1);
  EXPECT_FLOAT_EQ(shark->pitch, 1) << "but pitch is";
  // The rotation is reset once the pitch input has settled at 1, so twelve full steps of 4.8
  // degrees give 57.6, past the 45 that limits pointer mode.
  shark->transform().setEulerAngles(Vec3(0));
  frames(12);  // 4 * 1 * 1.2 degrees per step
  EXPECT_NEAR(euler().x, 57.6f, 1e-2f);
  EXPECT_FLOAT_EQ(shark->sharkAnim->getFloat("pitch"), 0) << "keyboard mode leaves the pitch parameter alone";
}

TEST_F(SharkLocomotionTest, RollIsSwitchedOffByRollSpeedZero) {
  struct Case {
    float rollSpeed;
    bool rolling;
    float rollParameter, rollAngle;
  };
  shark->mouseRotationControlled = false;
  for (Case c : {Case{0, false, 0, 0}, Case{1.2f, true, 1, 360 - 4.8f}}) {
    shark->transform().setEulerAngles(Vec3(0));
    shark->rollSpeed = c.rollSpeed;
    shark->roll = 1;
    frames(2);
    SCOPED_TRACE(c.rollSpeed);
    EXPECT_EQ(shark->isRolling, c.rolling);
    EXPECT_EQ(shark->sharkAnim->getBool("isRolling"), c.rolling);
    EXPECT_FLOAT_EQ(shark->sharkAnim->getFloat("roll"), c.rollParameter);
    if (c.rolling) {
      // The first roll step has already taken the angle from 0 to just under 360, so the next 4.8
      // degrees can be subtracted without crossing the wrap.
      const float z = euler().z;
      frames(1);
      EXPECT_NEAR(euler().z, z - 4.8f, 1e-2f);
    } else {
      EXPECT_NEAR(euler().z, c.rollAngle, 1e-3f);
    }
  }
}

TEST_F(SharkLocomotionTest, DisabledSwimmingStillLevelsOut) {
  shark->disableSwimming = true;
  holdStick(1);
  frames(3);
  EXPECT_TRUE(near(position(), Vec3(0), 1e-6f));
  // With the stick back at 0 the shark counts as idle, which is the state that levels out.
  holdStick(0);
  shark->transform().setEulerAngles(Vec3(30, 0, 0));
  frames(3);  // the first step still counts the shark as moving
  // Two levelling steps: 30 * 0.9 * 0.9 = 24.3 degrees.
  EXPECT_NEAR(euler().x, 30 * 0.9f * 0.9f, 1e-2f);
}

TEST_F(SharkLocomotionTest, DoIdleAsksForAVariantWithItsProbability) {
  // Probability 0 must never schedule the call and 1 must schedule it every time, so neither check
  // depends on the random numbers.
  shark->idleChangeProbability = 0;
  shark->DoIdle();
  EXPECT_FALSE(shark->isCallPending("DoIdleInTime"));
  shark->idleChangeProbability = 1;
  shark->DoIdle();
  EXPECT_TRUE(shark->isCallPending("DoIdleInTime"));
  shark->idleChangeProbability = 0;  // the idle clip's own requests stay quiet from here on
  frames(101);                       // the delay is at most 2 s
  EXPECT_FALSE(shark->isCallPending("DoIdleInTime"));
  EXPECT_TRUE(shark->sharkAnim->getBool("doIdle"));

  std::set<int> variants;
  for (int i = 0; i < 300; ++i) {
    shark->DoIdleInTime();
    variants.insert(shark->sharkAnim->getInteger("idleRandom"));
  }
  // Equality checks both ends: each variant turns up within the 300 draws, and nothing outside 1
  // to 3 does.
  EXPECT_EQ(variants, (std::set<int>{1, 2, 3}));
}

}  // namespace
