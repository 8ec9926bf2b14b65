/*
 * Checks the single-number helpers: stepping, blending, angle wrapping, repeating, clamping,
 * damping and comparing. Small ones run through tables of inputs and hand-worked answers. The
 * damping tests run a loop in which value and velocity are handed back in each frame, because the
 * velocity is the only memory between calls.
 */
#include <cmath>
#include <limits>

#include "MathExpect.h"

namespace eng {
namespace {

TEST(Scalar, MoveTowardsNeverOvershoots) {
  const struct {
    float current, target, maxDelta, expected;
  } cases[] = {
      {0, 10, 3, 3},   {0, 10, 10, 10}, {0, 10, 25, 10}, {10, 0, 4, 6},
      {0, 10, -2, -2}, {10, 0, -2, 12}, {5, 5, -1, 5},   {5, 5, 0, 5},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(Scalar, LerpClampsTButUnclampedDoesNot) {
  EXPECT_FLOAT_EQ(lerp(2, 12, 0.25f), 4.5f);
  EXPECT_FLOAT_EQ(lerp(2, 12, 1.5f), 12);
  EXPECT_FLOAT_EQ(lerp(2, 12, -1), 2);
  EXPECT_FLOAT_EQ(lerpUnclamped(2, 12, 1.5f), 17);
  EXPECT_FLOAT_EQ(lerpUnclamped(2, 12, -1), -8);
  EXPECT_FLOAT_EQ(inverseLerp(2, 12, 4.5f), 0.25f);
  EXPECT_FLOAT_EQ(inverseLerp(2, 12, 20), 1);
  // The ends may run downwards: (4.5 - 12) / (2 - 12) = 0.75.
  EXPECT_FLOAT_EQ(inverseLerp(12, 2, 4.5f), 0.75f);
  EXPECT_FLOAT_EQ(inverseLerp(3, 3, 3), 0);  // no division by zero
}

TEST(Scalar, DeltaAngleWrapsIntoHalfOpenHalfTurn) {
  const struct {
    float current, target, expected;
  } cases[] = {
      {0, 190, -170}, {0, 180, 180},  {0, -180, 180}, {180, 0, 180},  {10, 370, 0},
      {350, 10, 20},  {10, 350, -20}, {0, 540, 180},  {-720, 45, 45}, {1e-6f, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
  }
  // The result is not wrapped: 350 plus half of the 20 degree short way is 360, not 0. With t cut
  // to 1 it ends at 370.
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 3), 370);
}

TEST(Scalar, RepeatAndPingPong) {
  const struct {
    float t, length, repeated, pingPonged;
  } cases[] = {
      {7, 3, 1, 1}, {-1, 3, 2, 1}, {4, 3, 1, 2}, {6, 3, 0, 0}, {0.5f, 3, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(repeat(c.t, c.length), c.repeated) << c.t;
    EXPECT_FLOAT_EQ(pingPong(c.t, c.length), c.pingPonged) << c.t;
  }
  EXPECT_EQ(repeat(5, 0), 0.0f);  // no division by zero
}

TEST(Scalar, ClampBothTypes) {
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-5, 0, 3), 0);
  EXPECT_FLOAT_EQ(clamp(0.5f, 0.0f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(clamp(7.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(clamp01(-0.1f), 0);
  EXPECT_FLOAT_EQ(clamp01(1.1f), 1);
}

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

TEST(Scalar, SmoothDampSettlesWithoutOvershoot) {
  // smoothDamp updates velocity in place, so it must live outside the loop.
  float value = 0, velocity = 0;
  float previous = value;
  for (int frame = 0; frame < 100; ++frame) {  // 2 s at 0.02, i.e. ten smooth times
    value = smoothDamp(value, 10, velocity, 0.2f, kNoLimit, 0.02f);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 10.0f);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

// The spring treats the capped target as fixed within a frame, so it cruises a little below
// maxSpeed (by about omega * dt / 4), and never above it.
TEST(Scalar, SmoothDampMaxSpeedLimitsCruisingSpeed) {
  const float maxSpeed = 2.0f;
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 500; ++frame) {  // 10 s
    // The target is so far off that the speed limit stays in force for the whole run.
    value = smoothDamp(value, 1000, velocity, 0.5f, maxSpeed, 0.02f);
    EXPECT_LE(velocity, maxSpeed);
  }
  EXPECT_GT(velocity, 0.97f * maxSpeed);
  // At no more than maxSpeed for 10 s, the value can't get further than 20.
  EXPECT_LT(value, 10 * maxSpeed);
}

TEST(Scalar, SmoothDampWithNoTimePassingChangesNothing) {
  float velocity = 3;
  EXPECT_EQ(smoothDamp(4, 10, velocity, 0.2f, kNoLimit, 0), 4.0f);
  EXPECT_EQ(velocity, 3.0f);
  float atRest = 0;
  // Already at the target with no time passing, a speed worked out as distance over time would be
  // 0 / 0, or NaN.
  EXPECT_EQ(smoothDamp(10, 10, atRest, 0.2f, kNoLimit, 0), 10.0f);
  EXPECT_FALSE(std::isnan(atRest));
}

TEST(Scalar, ApproximatelyIsRelative) {
  EXPECT_TRUE(approximately(0.1f + 0.2f, 0.3f));
  // Half a unit in a million is within the margin, yet 1e-7 against zero is not, because the
  // margin shrinks with the values.
  EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(approximately(1.0f, 1.001f));
  EXPECT_FALSE(approximately(0.0f, 1e-7f));
}

}  // namespace
}  // namespace eng
