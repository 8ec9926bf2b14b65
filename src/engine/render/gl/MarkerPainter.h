#pragma once
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/MarkerIndicator.h"

namespace eng {

class FontFace;
class GlyphAtlas;
class UiBatch;

// Navigation markers over the player camera's picture: a pin over a marker in view, an arrow at the
// screen edge pointing towards one out of view, each with its distance in metres.
class MarkerPainter {
 public:
  MarkerPainter(const FontFace* font, GlyphAtlas* atlas) : font_(font), atlas_(atlas) {}
  void paint(const std::vector<MarkerIndicator>& markers, Vec2 screen, UiBatch& out) const;

 private:
  const FontFace* font_;
  GlyphAtlas* atlas_;
};

}  // namespace eng
