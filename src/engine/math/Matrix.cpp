/*
 * Builds transform matrices and applies them to points and directions, as column vectors
 * multiplied from the right.
 */
#include "engine/math/Matrix.h"

namespace eng {

Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies the scale first, along the object's own axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

Vec3 transformPoint(const Mat4& m, const Vec3& point) { return Vec3(m * Vec4(point, 1.0f)); }

// With w = 0 the translation column drops out; scale still changes the length.
Vec3 transformDirection(const Mat4& m, const Vec3& direction) { return Vec3(m * Vec4(direction, 0.0f)); }

}  // namespace eng
