#pragma once

#include "engine/math/MathTypes.h"

// Vector helpers. Angles are degrees.
namespace eng {

Vec3 lerp(const Vec3& a, const Vec3& b, float t);  // t clamped to [0, 1]
Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t);
// Moves at most maxDelta along the line without overshooting; a negative maxDelta moves away.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);

float angleBetween(const Vec3& from, const Vec3& to);  // unsigned, [0, 180]; 0 if either is zero
// Signed by the rotation about axis that turns from towards to (positive as angleAxis turns).
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

}  // namespace eng
