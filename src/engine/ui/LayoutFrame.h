#pragma once

#include "engine/math/MathTypes.h"

namespace eng {

// One laid-out rectangle: its corners in the space it shares with its parent, and the map from that
// space to canvas units (p * scale + offset) that the object's own scale and its parents' add up to.
struct LayoutFrame {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};

  Vec2 toCanvas(Vec2 p) const { return p * scale + offset; }
  Vec2 canvasMin() const { return glm::min(toCanvas(min), toCanvas(max)); }
  Vec2 canvasMax() const { return glm::max(toCanvas(min), toCanvas(max)); }
};

}  // namespace eng
