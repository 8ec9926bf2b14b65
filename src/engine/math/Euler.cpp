#include "engine/math/Euler.h"

#include <cmath>

namespace eng {

namespace {

constexpr double kRadToDeg = 57.295779513082320876798154814105;

// Below this |cos x| the rotation is taken as pitched straight up or down: y and z turn about the
// same axis there, so z is read as 0 and y carries the whole turn. R comes from a normalised
// quaternion in double, so the general formulas hold far closer to the pole than the usual 0.9999
// cut-off on |R12|, which misreads pitches within 0.8 degrees of +-90 by up to 1.6 degrees.
constexpr double kPoleCos = 1e-5;

// Float noise just below a whole turn reads as 0, not as 360 or 359.99999.
constexpr double kWrapSnapDegrees = 1e-4;

float wrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    if (degrees > 360.0 - kWrapSnapDegrees) degrees = 0.0;
    return static_cast<float>(degrees);
}

}  // namespace

Quat fromEuler(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(glm::radians(degrees.x), Vec3(1.0f, 0.0f, 0.0f));
    const Quat qy = glm::angleAxis(glm::radians(degrees.y), Vec3(0.0f, 1.0f, 0.0f));
    const Quat qz = glm::angleAxis(glm::radians(degrees.z), Vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

Vec3 toEuler(const Quat& q) {
    // Double keeps R orthogonal to far below the read precision, so the three angles agree.
    const double n = std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (n == 0.0) return Vec3(0.0f);
    const double w = q.w / n, x = q.x / n, y = q.y / n, z = q.z / n;

    // Rotation matrix entries, R(row, column), of R = Ry * Rx * Rz.
    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r02 = 2.0 * (x * z + w * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double r12 = 2.0 * (y * z - w * x);
    const double r20 = 2.0 * (x * z - w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);

    // x = asin(-R12), taken through atan2 so it stays accurate next to the poles.
    const double cosX = std::hypot(r10, r11);
    const double angleX = std::atan2(-r12, cosX);
    if (cosX < kPoleCos) {
        return Vec3(wrapDegrees(angleX), wrapDegrees(std::atan2(-r20, r00)), 0.0f);
    }
    const double angleY = std::atan2(r02, r22);
    const double angleZ = std::atan2(r10, r11);
    return Vec3(wrapDegrees(angleX), wrapDegrees(angleY), wrapDegrees(angleZ));
}

}  // namespace eng
