#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// A sprite that always faces the camera: one particle. `size` is its diameter in world units;
// `sprite` its look (a ParticleSprite) and `variant` what tells it from its neighbours.
struct Billboard {
  Vec3 position{0, 0, 0};
  float size = 1;
  Color color;
  float sprite = 0;
  float variant = 0;
};

}  // namespace eng
