/*
 * Checks the rotation helpers against turns that can be worked out by hand, mostly by applying the
 * result to an axis and looking where it lands. Rotations are compared by what they do, since a
 * quaternion and its negative turn things alike. Much of the weight is on inputs with no clear
 * answer: zero vectors, parallel vectors and exact half turns.
 */
#include <cmath>

#include "MathExpect.h"

namespace eng {
namespace {

using test::expectNear;
using test::expectSameRotation;

const Vec3 kX{1, 0, 0};
const Vec3 kY{0, 1, 0};
const Vec3 kZ{0, 0, 1};

TEST(Rotation, AxesFollowTheRotation) {
  // A yaw of 90 takes +Z to +X and +X to -Z, and leaves Y alone.
  const Quat q = fromEuler({0, 90, 0});
  expectNear(forward(q), kX);
  expectNear(right(q), -kZ);
  expectNear(up(q), kY);
}

TEST(Rotation, AngleAxisWithZeroAxisIsIdentity) {
  expectSameRotation(angleAxis(45, Vec3(0)), kIdentityQuat);
  // The axis length doesn't matter: (0, 5, 0) turns as far as (0, 1, 0).
  expectSameRotation(angleAxis(90, {0, 5, 0}), fromEuler({0, 90, 0}));
}

struct LookCase {
  const char* name;
  Vec3 forward;
  Vec3 up;
};

// Whatever the inputs, forward lands on the requested direction and the frame stays orthonormal
// and right-side up relative to the requested up where that is defined.
TEST(Rotation, LookRotationPointsForwardAlongTheDirection) {
  const LookCase cases[] = {
      {"plain +X", {1, 0, 0}, kY},         {"not normalised", {0, 0, 5}, kY}, {"diagonal", {1, 1, 0}, kY},
      {"rolled up", {0, 0, 1}, {1, 1, 0}}, {"behind", {0, -0.2f, -1}, kY},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = lookRotation(c.forward, c.up);
    const Vec3 f = glm::normalize(c.forward);
    expectNear(forward(q), f);
    // Right comes from the requested up and forward, and the final up from forward and right, so
    // up need not be given square to forward. For the diagonal case right is -Z and up becomes
    // (-0.71, 0.71, 0).
    expectNear(right(q), glm::normalize(glm::cross(c.up, f)));
    expectNear(up(q), glm::cross(f, right(q)));
    EXPECT_GT(glm::dot(up(q), c.up), 0.0f);
  }
}

TEST(Rotation, LookRotationWithZeroForwardIsIdentity) {
  expectSameRotation(lookRotation(Vec3(0)), kIdentityQuat);
  expectSameRotation(lookRotation(Vec3(0), kX), kIdentityQuat);
}

// Up parallel to forward (or zero): the shortest turn from +Z to forward.
TEST(Rotation, LookRotationWithCollinearUpTakesTheShortestTurn) {
  const struct {
    Vec3 forward;
    Vec3 up;
    Quat expected;
  } cases[] = {
      {{0, -1, 0}, kY, angleAxis(90, kX)},
      {{0, 3, 0}, kY, angleAxis(-90, kX)},
      {{0, 1, 0}, Vec3(0), angleAxis(-90, kX)},
      {{0, 0, 2}, kZ, kIdentityQuat},
  };
  for (const auto& c : cases) {
    expectSameRotation(lookRotation(c.forward, c.up), c.expected);
  }
  // A half turn has no single shortest axis, so only the direction and the angle are checked, not
  // one expected quaternion.
  const Quat back = lookRotation({0, 0, -1}, kZ);
  expectNear(forward(back), -kZ);
  EXPECT_NEAR(angle(back, kIdentityQuat), 180.0f, 1e-3f);
}

TEST(Rotation, FromToRotationTurnsTheShortWay) {
  const Quat q = fromToRotation({2, 0, 0}, {0, 3, 0});
  expectNear(q * kX, kY);
  EXPECT_NEAR(angle(q, kIdentityQuat), 90.0f, 1e-4f);

  const Quat opposite = fromToRotation(kZ, -kZ);
  // Here too many axes would do. The length check catches a result that isn't a unit quaternion.
  expectNear(opposite * kZ, -kZ);
  EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-6f);

  expectSameRotation(fromToRotation(Vec3(0), kX), kIdentityQuat);
}

TEST(Rotation, AngleBetweenRotations) {
  EXPECT_NEAR(angle(kIdentityQuat, angleAxis(90, kY)), 90.0f, 1e-4f);
  EXPECT_NEAR(angle(kIdentityQuat, -kIdentityQuat), 0.0f, 1e-6f);  // same rotation
  // Half of 0.01 degrees has a cosine that rounds to 1 in float, so a plain arc cosine of the dot
  // product would give 0 here.
  EXPECT_NEAR(angle(angleAxis(10, kX), angleAxis(10.01f, kX)), 0.01f, 1e-4f);
  // 270 degrees one way is 90 the other, and the shorter is reported.
  EXPECT_NEAR(angle(kIdentityQuat, angleAxis(270, kY)), 90.0f, 1e-4f);
}

// The second quaternion of each pair is the negated twin of a 90 degree yaw: both blends must still
// go the 45 degrees through the short side rather than 135 degrees the long way.
TEST(Rotation, BlendsTakeTheShortWay) {
  const Quat yaw90Negated = -angleAxis(90, kY);
  const Vec3 halfway{std::sqrt(0.5f), 0, std::sqrt(0.5f)};
  expectNear(forward(lerp(kIdentityQuat, yaw90Negated, 0.5f)), halfway);
  expectNear(forward(slerp(kIdentityQuat, yaw90Negated, 0.5f)), halfway);
  // A third of 90 degrees is exactly 30, which holds only if the turn runs at an even rate.
  expectNear(forward(slerp(kIdentityQuat, angleAxis(90, kY), 1.0f / 3.0f)), angleAxis(30, kY) * kZ);
  // The straight midpoint of these two quaternions is about 0.92 long, so lerp must normalise its
  // result.
  EXPECT_NEAR(glm::length(lerp(kIdentityQuat, yaw90Negated, 0.5f)), 1.0f, 1e-6f);
}

TEST(Rotation, BlendsClampTButUnclampedVariantsDoNot) {
  const Quat a = kIdentityQuat;
  const Quat b = angleAxis(60, kY);
  expectSameRotation(lerp(a, b, 2.0f), b);
  expectSameRotation(slerp(a, b, 2.0f), b);
  expectSameRotation(slerp(a, b, -1.0f), a);
  // 1.5 * 60 gives 90 degrees, and -0.5 * 60 gives -30: the same turn carried on past either end.
  expectSameRotation(slerpUnclamped(a, b, 1.5f), angleAxis(90, kY));
  expectSameRotation(slerpUnclamped(a, b, -0.5f), angleAxis(-30, kY));
}

TEST(Rotation, RotateTowardsStepsWithoutOvershoot) {
  const Quat target = angleAxis(90, kY);
  const struct {
    float maxDegrees;
    Quat expected;
  } cases[] = {
      {30, angleAxis(30, kY)}, {90, target}, {200, target}, {-30, angleAxis(-30, kY)},  // pushes away
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxDegrees);
    expectSameRotation(rotateTowards(kIdentityQuat, target, c.maxDegrees), c.expected);
  }
  // With no difference left there is no axis to turn about, and the rotation must stay as it is.
  expectSameRotation(rotateTowards(target, target, 10), target);
}

}  // namespace
}  // namespace eng
