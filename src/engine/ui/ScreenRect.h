#pragma once
#include "engine/math/MathTypes.h"

namespace eng {

// An axis-aligned box in window pixels: origin at the top-left corner, y growing downwards, as pointer
// positions arrive from the window.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace eng
