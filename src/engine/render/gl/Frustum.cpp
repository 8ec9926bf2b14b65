/*
 * Takes six clip planes from a matrix and tests spheres against them.
 */
#include "engine/render/gl/Frustum.h"

namespace eng {

Frustum::Frustum(const Mat4& m) {
  auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  // With unit normals the plane equation yields a distance, comparable with a radius.
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::mayContain(Vec3 c, float radius) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
  return true;
}

}  // namespace eng
