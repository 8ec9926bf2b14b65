#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// A soft round sprite that always faces the camera: one particle. `size` is its diameter in world units.
struct Billboard {
  Vec3 position{0, 0, 0};
  float size = 1;
  Color color;
};

}  // namespace eng
