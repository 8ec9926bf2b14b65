#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// One live particle, in world space, with the size and colour it shows this frame.
struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float size = 1;
  Color color;
  float age = 0;       // seconds since it was emitted
  float lifetime = 1;  // seconds it lives in all
  float startSize = 1;
  float variant = 0;  // in [0, 1): tells particles of one emitter apart (sprite lumps, spin axis)
};

}  // namespace eng
