#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// A flat coloured rectangle over a camera's picture, in fractions of its viewport: (0, 0) bottom-left,
// (1, 1) top-right. Drawn without culling, depth test or depth write, blended by its alpha.
struct ScreenQuad {
  Color color;
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

}  // namespace eng
