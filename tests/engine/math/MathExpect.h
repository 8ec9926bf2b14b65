/*
 * Holds the comparisons the maths tests share, each allowing for rounding and for values that
 * differ in form but mean the same.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace eng::test {

// The tolerance is absolute and applies to each component by itself.
inline void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
inline void expectSameRotation(const Quat& actual, const Quat& expected, float tolerance = 1e-5f) {
  // Flips the sign when the two lie in opposite halves, so that equal rotations match component by
  // component.
  const Quat aligned = glm::dot(actual, expected) < 0.0f ? -actual : actual;
  EXPECT_NEAR(aligned.w, expected.w, tolerance);
  EXPECT_NEAR(aligned.x, expected.x, tolerance);
  EXPECT_NEAR(aligned.y, expected.y, tolerance);
  EXPECT_NEAR(aligned.z, expected.z, tolerance);
}

// Angles compared on the circle, so 359.9999 and 0 count as equal.
inline void expectSameAngles(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  // deltaAngle gives the signed short way round, so the expected difference is zero even across
  // the 360 wrap.
  EXPECT_NEAR(deltaAngle(actual.x, expected.x), 0.0f, tolerance) << "x " << actual.x;
  EXPECT_NEAR(deltaAngle(actual.y, expected.y), 0.0f, tolerance) << "y " << actual.y;
  EXPECT_NEAR(deltaAngle(actual.z, expected.z), 0.0f, tolerance) << "z " << actual.z;
}

}  // namespace eng::test
