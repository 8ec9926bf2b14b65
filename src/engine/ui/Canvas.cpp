#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Canvas::describe(TypeBuilder<Canvas>& b) {
  b.field("referenceSize", &Canvas::referenceSize_)
      .field("match", &Canvas::match_)
      .field("sortOrder", &Canvas::sortOrder_);
}

float Canvas::scaleFor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceSize_.x <= 0 || referenceSize_.y <= 0) return 1;
  // Blending in log space keeps the scale the same whether the window grows in width or in height.
  float byWidth = std::log2(screen.x / referenceSize_.x);
  float byHeight = std::log2(screen.y / referenceSize_.y);
  float m = std::clamp(match_, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

}  // namespace eng
