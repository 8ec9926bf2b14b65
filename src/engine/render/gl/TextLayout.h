#pragma once
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace eng {

class FontFace;
class GlyphAtlas;

// One glyph to draw: a box in pixels (y down) and its part of the atlas in texture coordinates.
struct GlyphQuad {
  Vec2 min;
  Vec2 max;
  Vec2 uvMin;
  Vec2 uvMax;
};

struct TextBlock {
  std::vector<GlyphQuad> glyphs;
  Vec2 size{0, 0};  // of the laid-out lines
  int lines = 0;
};

// Lays UTF-8 text out in `box` at `px` pixels per em: lines break at '\n' and, when `wrap` is on,
// between words that would cross the box's right edge (a word longer than the line stays whole).
// The block is placed by `alignment`; text that does not fit overflows the box rather than vanishing.
TextBlock layoutText(std::string_view utf8, float px, const ScreenRect& box, TextAlignment alignment, bool wrap,
                     const FontFace& font, GlyphAtlas& atlas);

}  // namespace eng
