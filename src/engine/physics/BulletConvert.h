/*
 * Copies values component by component to Bullet and back, narrowing to float on the way back
 * whatever scalar type Bullet uses.
 */
#pragma once
// Conversions between the engine's maths types and the backend's; both use the same axes.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Math.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
inline btTransform toBt(const WorldShape& s) { return toBt(s.position, s.rotation); }

inline Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
// The engine's quaternion constructor takes w first, Bullet's takes it last.
inline Quat toQuat(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }
inline glm::mat3 toMat(const btMatrix3x3& m) {
  glm::mat3 out;
  // Bullet indexes by row first and glm by column first, hence the swapped indices.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[c][r] = float(m[r][c]);
  return out;
}

}  // namespace eng
