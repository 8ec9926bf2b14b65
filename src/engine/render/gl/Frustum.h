#pragma once
#include <array>

#include "engine/math/MathTypes.h"

namespace eng {

// The six planes of a view-projection (GL clip depth -1..1), normals pointing inwards.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // False only when the sphere lies wholly outside one plane.
  bool mayContain(Vec3 centre, float radius) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace eng
