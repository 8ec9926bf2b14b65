#pragma once

#include "engine/math/MathTypes.h"

namespace eng {

// Scale first, then rotate, then translate.
Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale);

Vec3 transformPoint(const Mat4& m, const Vec3& point);
Vec3 transformDirection(const Mat4& m, const Vec3& direction);  // ignores translation

}  // namespace eng
