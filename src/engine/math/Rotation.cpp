/*
 * Builds, blends and compares rotations, which are expected to be unit quaternions. Vectors too
 * short to give a direction fall back to a fixed result, so no division by zero occurs. The blends
 * first pick the nearer of the two signs of the target, and rotateTowards turns its limit in
 * degrees into a blend factor for slerpUnclamped.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace eng {

namespace {

constexpr float kTinyLength = 1e-6f;

// q and -q are the same rotation; a negative dot means that blending towards b as given would take
// the long way round.
Quat shortWayTarget(const Quat& a, const Quat& b) { return glm::dot(a, b) < 0.0f ? -b : b; }

// Any unit vector perpendicular to v (v non-zero); prefers the +Y axis for vectors along Z.
Vec3 perpendicular(const Vec3& v) {
    // The cross product with X vanishes when v lies along X, hence the second try with Y.
    Vec3 axis = glm::cross(v, Vec3(1.0f, 0.0f, 0.0f));
    if (glm::length(axis) < kTinyLength) axis = glm::cross(v, Vec3(0.0f, 1.0f, 0.0f));
    return glm::normalize(axis);
}

}  // namespace

Vec3 forward(const Quat& q) { return q * Vec3(0.0f, 0.0f, 1.0f); }
Vec3 right(const Quat& q) { return q * Vec3(1.0f, 0.0f, 0.0f); }
Vec3 up(const Quat& q) { return q * Vec3(0.0f, 1.0f, 0.0f); }

Quat angleAxis(float degrees, const Vec3& axis) {
    const float length = glm::length(axis);
    if (length < kTinyLength) return kIdentityQuat;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kTinyLength || toLength < kTinyLength) return kIdentityQuat;
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    const float dot = glm::dot(a, b);
    // For opposite vectors both 1 + dot and the cross product go to zero and leave no axis, so a
    // half turn about any perpendicular is used.
    if (dot < -1.0f + 1e-6f) return glm::angleAxis(glm::pi<float>(), perpendicular(a));
    // Half-way quaternion: (1 + cos, sin * axis), normalised.
    return glm::normalize(Quat(1.0f + dot, glm::cross(a, b)));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < kTinyLength) return kIdentityQuat;
    const Vec3 z = forward / forwardLength;
    const float upLength = glm::length(up);
    // With up = +Y and z = +Z the cross product gives +X; swapping the operands would mirror the
    // frame.
    const Vec3 side = upLength < kTinyLength ? Vec3(0.0f) : glm::cross(up / upLength, z);
    const float sideLength = glm::length(side);
    // No sideways direction exists when up is zero or parallel to forward. The shortest turn from
    // +Z still faces the right way, with the roll left to it.
    if (sideLength < kTinyLength) return fromToRotation(Vec3(0.0f, 0.0f, 1.0f), z);
    const Vec3 x = side / sideLength;
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat lerp(const Quat& a, const Quat& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Quat lerpUnclamped(const Quat& a, const Quat& b, float t) {
    const Quat target = shortWayTarget(a, b);
    // A straight blend of two unit quaternions is shorter than 1 in between, so it has to be
    // normalised.
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
    const Quat target = shortWayTarget(a, b);
    // Rounding can push the dot just above 1, where acos would return NaN.
    const float cosTheta = std::min(glm::dot(a, target), 1.0f);
    // Nearly equal: the sine below vanishes, and the straight blend is just as good.
    if (cosTheta > 1.0f - 1e-6f) return lerpUnclamped(a, target, t);
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const Quat result = a * (std::sin((1.0f - t) * theta) / sinTheta) + target * (std::sin(t * theta) / sinTheta);
    return glm::normalize(result);
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float total = angle(from, to);
    // Avoids dividing by zero below.
    if (total == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the remaining angle stops
    // at the target. A negative limit turns away from it.
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / total));
}

float angle(const Quat& a, const Quat& b) {
    // atan2 of the relative rotation stays accurate for small angles, unlike acos of the dot.
    const Quat relative = glm::conjugate(a) * b;
    // The vector part's length is the sine of half the angle. Taking |w| treats q and -q alike, so
    // the result lies in [0, 180]: a turn of 200 degrees reads as 160.
    const float sinHalf = glm::length(Vec3(relative.x, relative.y, relative.z));
    return glm::degrees(2.0f * std::atan2(sinHalf, std::fabs(relative.w)));
}

}  // namespace eng
