#pragma once

#include "engine/math/MathTypes.h"

// Quaternion helpers. Angles are degrees; quaternions are expected to be unit length.
namespace eng {

Vec3 forward(const Quat& q);  // q * (0, 0, 1)
Vec3 right(const Quat& q);    // q * (1, 0, 0)
Vec3 up(const Quat& q);       // q * (0, 1, 0)

Quat angleAxis(float degrees, const Vec3& axis);        // identity for a zero axis
Quat fromToRotation(const Vec3& from, const Vec3& to);  // shortest turn; identity for zero input
// Z along forward, X along cross(up, forward). Zero forward gives identity; an up that is zero or
// parallel to forward gives the shortest turn from +Z to forward.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));

Quat lerp(const Quat& a, const Quat& b, float t);  // normalised, short way, t clamped to [0, 1]
Quat lerpUnclamped(const Quat& a, const Quat& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);  // short way, t clamped to [0, 1]
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
// Turns at most maxDegrees towards to without overshooting; a negative maxDegrees turns away.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

float angle(const Quat& a, const Quat& b);  // angle of the rotation between them, [0, 180]

}  // namespace eng
