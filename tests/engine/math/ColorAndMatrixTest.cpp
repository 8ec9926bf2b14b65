/*
 * Checks colour conversion and blending, and the order in which a transform matrix applies its
 * parts.
 */
#include "MathExpect.h"

namespace eng {
namespace {

using test::expectNear;

TEST(Color, DefaultsBytesAndBlending) {
  EXPECT_EQ(Color{}, Color::white);
  // 51 / 255 is 0.2, and alpha is full when left out.
  EXPECT_EQ(Color::fromBytes(255, 0, 51), (Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Color::fromBytes(0, 0, 0, 0), Color::clear);
  EXPECT_NE(Color::black, Color::clear);

  const Color half = lerp(Color::black, Color::clear, 0.5f);
  EXPECT_FLOAT_EQ(half.a, 0.5f);
  EXPECT_EQ(lerp(Color::red, Color::blue, 4), Color::blue);
  EXPECT_EQ(lerp(Color::red, Color::blue, -4), Color::red);
  EXPECT_FLOAT_EQ(lerpUnclamped(Color::black, Color::gray, 2).r, 1.0f);
}

TEST(Matrix, TrsScalesThenRotatesThenTranslates) {
  const Vec3 position{10, 0, -5};
  const Quat rotation = angleAxis(90, {0, 1, 0});
  const Mat4 m = trs(position, rotation, {2, 3, 4});
  // (1, 0, 0) is scaled to (2, 0, 0), then turned to (0, 0, -2), then moved. Turning first would
  // pick up the Z scale and give -4.
  expectNear(transformPoint(m, {1, 0, 0}), position + Vec3(0, 0, -2));
  expectNear(transformPoint(m, {0, 0, 1}), position + Vec3(4, 0, 0));
  expectNear(transformPoint(m, {0, 1, 0}), position + Vec3(0, 3, 0));
  // A direction is turned and scaled but not moved.
  expectNear(transformDirection(m, {0, 0, 1}), {4, 0, 0});
  expectNear(transformPoint(trs(Vec3(0), kIdentityQuat, Vec3(1)), {1, 2, 3}), {1, 2, 3});
}

}  // namespace
}  // namespace eng
