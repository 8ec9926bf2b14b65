#pragma once
#include "engine/math/Color.h"

namespace eng {

// The camera screen effects the game switches: the underwater fog. Its colour's alpha is the
// strength (0 shows nothing, 1 the full fog); density is how fast it thickens per world unit.
struct ScreenEffects {
  bool underwaterFog = false;
  Color fogColor{0.05f, 0.33f, 0.42f, 1.0f};
  float fogDensity = 0.045f;
};

}  // namespace eng
