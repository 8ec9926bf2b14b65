#pragma once

#include "engine/math/MathTypes.h"

// Euler (x, y, z) in degrees: z about Z first, then x about X, then y about Y (q = qy * qx * qz).
namespace eng {

Quat fromEuler(const Vec3& degrees);
// Angles recomputed from the rotation, each in [0, 360); x always lands in [0, 90] or [270, 360).
Vec3 toEuler(const Quat& q);

}  // namespace eng
