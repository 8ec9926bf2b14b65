#pragma once
#include "engine/math/MathTypes.h"

namespace eng {

// What the GPU gets for one drawn primitive: its world matrix and colour (80 bytes).
struct MeshInstance {
  Mat4 model;
  Vec4 color;
};

}  // namespace eng
