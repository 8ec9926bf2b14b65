/*
 * Checks the vector forms of stepping and blending, and the angles between directions.
 */
#include <cmath>

#include "MathExpect.h"

namespace eng {
namespace {

using test::expectNear;

TEST(Vector, MoveTowardsNeverOvershoots) {
  const struct {
    Vec3 current, target;
    float maxDelta;
    Vec3 expected;
  } cases[] = {
      {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}}, {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},
      {{0, 0, 0}, {3, 4, 0}, 50, {3, 4, 0}},      {{0, 0, 0}, {3, 4, 0}, -5, {-3, -4, 0}},  // pushes away
      {{1, 1, 1}, {1, 1, 1}, -5, {1, 1, 1}},  // no direction to push along
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxDelta);
    expectNear(moveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(Vector, LerpClampsT) {
  const Vec3 a{0, 0, 0}, b{2, 4, -6};
  expectNear(lerp(a, b, 0.5f), {1, 2, -3});
  expectNear(lerp(a, b, 3), b);
  expectNear(lerp(a, b, -3), a);
  expectNear(lerpUnclamped(a, b, 1.5f), {3, 6, -9});
}

TEST(Vector, AnglesBetweenDirections) {
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  EXPECT_NEAR(angleBetween(z, x * 3.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(angleBetween(z, -z), 180.0f, 1e-4f);
  // A thousandth of a radian is small enough that an arc cosine in float would miss this
  // tolerance.
  EXPECT_NEAR(angleBetween(z, glm::normalize(Vec3(0, 1e-3f, 1))), glm::degrees(1e-3f), 1e-5f);
  EXPECT_EQ(angleBetween(Vec3(0), x), 0.0f);

  // Positive is the way angleAxis turns about the given axis, so swapping the two directions flips
  // the sign.
  EXPECT_NEAR(signedAngle(z, x, y), 90.0f, 1e-4f);
  EXPECT_NEAR(signedAngle(x, z, y), -90.0f, 1e-4f);
  // The sign agrees with angleAxis: turning `from` by the signed angle about the axis gives `to`.
  const Vec3 to = glm::normalize(Vec3(-1, 0, -2));
  expectNear(angleAxis(signedAngle(z, to, y), y) * z, to);
}

}  // namespace
}  // namespace eng
