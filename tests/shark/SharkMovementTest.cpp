/*
 * Drives a keyboard-steered shark through single frames and compares its position, rotation and
 * animation with values worked out from the frame time. The fixture mounts one object holding a
 * legacy animation and the movement component, then runs a frame so that the component has
 * started. From there a test presses keys, runs a frame and reads the transform and the clip
 * states. Distances and angles are per frame, so the expected numbers hold only while kDt matches
 * the fixture's frame length.
 */
#include <cmath>

#include "RideCameraFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "shark/SharkMovement.h"

namespace {

struct SharkMovementTest : RideCameraTest {
  SharkMovementTest() {
    std::string clips;
    // The component fades to clips by name, so each name it uses must exist here. Automatic play
    // is off, which lets a test tell a clip started by a key from one that was running anyway.
    for (const char* name : {"SlowSwim", "FastSwim", "LT", "RT", "DiveOut", "DiveIn", "Attack1", "Attack2", "Attack3"})
      clips += std::string(clips.empty() ? "" : ", ") + R"({ "name": ")" + name + R"(", "length": 1, "wrap": "loop" })";
    mount(R"([ { "name": "Shark", "components": [
      { "type": "LegacyAnimation", "fields": { "playAutomatically": false, "clips": [ )" +
          clips + R"( ] } },
      { "type": "SharkMovement" } ] } ])");
    frames();
  }
  eng::Transform& shark() { return object("Shark").transform(); }
  eng::AnimationState& clip(const std::string& name) { return *get<eng::LegacyAnimation>("Shark").state(name); }
  void hold(std::initializer_list<const char*> keys) {
    for (const char* k : keys) input->pressKey(k);
    frames();
  }
};

constexpr float kDt = 0.02f;
const float kTurn = 30 * kDt;  // degrees per frame at the default turning rate
const float kTilt = 5 * kDt;   // degrees per frame at the default climb/dive rate

float sinDeg(float d) { return std::sin(glm::radians(d)); }
float cosDeg(float d) { return std::cos(glm::radians(d)); }

struct KeyCase {
  const char* key;
  eng::Vec3 position;
  eng::Vec3 euler;
  const char* clip;
  float fade;
};

TEST_F(SharkMovementTest, EachKeyMovesAndCrossFadesToItsClip) {
  const KeyCase cases[] = {
      {"i", {0, 0, 5 * kDt}, {0, 0, 0}, "FastSwim", 0.2f},
      // Turning about a pivot 2 units to the side: the shark stays 2 units from it.
      {"j", {-2 + 2 * cosDeg(kTurn), 0, 2 * sinDeg(kTurn)}, {0, 360 - kTurn, 0}, "LT", 0.2f},
      {"l", {2 - 2 * cosDeg(kTurn), 0, 2 * sinDeg(kTurn)}, {0, kTurn, 0}, "RT", 0.2f},
      {"o", {0, 0, 0}, {360 - kTilt, 0, 0}, "DiveOut", 0.2f},
      {"p", {0, 0, 0}, {kTilt, 0, 0}, "DiveIn", 0.2f},
      {"k", {0, 0, 0}, {0, 0, 0}, "Attack1", 0.2f},
      {"m", {0, 0, 0}, {0, 0, 0}, "Attack2", 0.2f},
      {"n", {0, 0, 0}, {0, 0, 0}, "Attack3", 0.8f},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Pose and clips are reset for each key, so positions don't add up and each fade starts from
    // weight 0.
    shark().setPositionAndRotation(eng::Vec3(0), eng::kIdentityQuat);
    get<eng::LegacyAnimation>("Shark").stop();
    hold({c.key});
    EXPECT_TRUE(nearVec(shark().position(), c.position, 1e-4f));
    EXPECT_TRUE(nearVec(shark().eulerAngles(), c.euler, 1e-2f));
    EXPECT_TRUE(clip(c.clip).isPlaying());
    // One frame of a 0.2 second fade gives 0.02 / 0.2 = 0.1; the 0.8 second fade gives 0.025.
    EXPECT_NEAR(clip(c.clip).weight(), kDt / c.fade, 1e-4f) << "fade time " << c.fade;
    input->releaseKey(c.key);
    frames();
  }
  // The message is expected once over all the cases together, not once per key.
  EXPECT_EQ(countLogged("Calling Me...."), 1);
}

TEST_F(SharkMovementTest, OnlyTheFirstHeldKeyRuns) {
  // Pressing j first shows that the order of the checks decides, not the order of the presses.
  hold({"j", "i"});
  EXPECT_TRUE(nearVec(shark().position(), {0, 0, 5 * kDt}));
  EXPECT_TRUE(nearVec(shark().eulerAngles(), {0, 0, 0}, 1e-3f));
  EXPECT_TRUE(clip("FastSwim").isPlaying());
  EXPECT_FALSE(clip("LT").isPlaying());
}

TEST_F(SharkMovementTest, NoKeyNoMotion) {
  frames(5);
  EXPECT_TRUE(nearVec(shark().position(), eng::Vec3(0)));
  EXPECT_FALSE(get<eng::LegacyAnimation>("Shark").isPlaying());
}

TEST_F(SharkMovementTest, SlowSwimHasNoKeyButIsAnOperation) {
  for (int i = 0; i < 10; ++i) {
    // Each call moves by one frame's worth, 0.5 * 0.02 = 0.01, so it is sent anew every frame.
    object("Shark").sendMessage("moveSlow");
    frames();
  }
  EXPECT_TRUE(nearVec(shark().position(), {0, 0, 10 * 0.5f * kDt}));
  EXPECT_TRUE(clip("SlowSwim").isPlaying());
}

TEST_F(SharkMovementTest, MovesAlongItsOwnForwardAxis) {
  shark().setEulerAngles({0, 90, 0});
  hold({"i"});
  // A heading of 90 degrees turns the forward axis from z to x.
  EXPECT_TRUE(nearVec(shark().position(), {5 * kDt, 0, 0}));
}

// Mounts nothing up front, so the time scale can be set to 0 before the component starts.
struct SharkMovementStartTest : RideCameraTest {};

TEST_F(SharkMovementStartTest, SetsTheTimeScaleBackToOne) {
  engine.time().setTimeScale(0);
  mount(R"([ { "name": "Shark", "components": [ { "type": "SharkMovement" } ] } ])");
  frames(2);
  EXPECT_DOUBLE_EQ(engine.time().timeScale(), 1);
}

}  // namespace
