/*
 * Stateless interpolation, stepping and angle measurement for vectors; signedAngle takes its size
 * from angleBetween and adds only the sign.
 */
#include "engine/math/Vector.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace eng {

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // Zero distance must leave here because the step below divides by it. A negative maxDelta
    // skips the snap.
    if (distance == 0.0f || (maxDelta >= 0.0f && distance <= maxDelta)) return target;
    return current + delta / distance * maxDelta;
}

float angleBetween(const Vec3& from, const Vec3& to) {
    // atan2 keeps small and near-180 angles accurate where acos of the dot product does not.
    const float crossLength = glm::length(glm::cross(from, to));
    const float dot = glm::dot(from, to);
    if (crossLength == 0.0f && dot == 0.0f) return 0.0f;
    return glm::degrees(std::atan2(crossLength, dot));
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = angleBetween(from, to);
    // From +X to +Y the cross product is +Z, so axis +Z gives 90 and axis -Z gives -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

}  // namespace eng
