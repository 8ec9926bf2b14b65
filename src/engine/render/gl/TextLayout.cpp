/*
 * Turns a UTF-8 string into positioned glyph quads in two stages. The text is first decoded and
 * broken into lines, measured at the whole pixel size the atlas holds; then a pen walks each line,
 * asks the atlas for glyphs and scales everything to the requested size. Both stages must add up
 * advances and kerning in the same way, or aligned lines would end off their mark.
 */
#include "engine/render/gl/TextLayout.h"

#include <cmath>

#include "engine/render/gl/FontFace.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/Utf8.h"

namespace eng {

namespace {

struct Line {
  std::u32string text;
  float width = 0;
};

class LineBreaker {
 public:
  LineBreaker(const FontFace& font, float px, float maxWidth, bool wrap)
      : font_(font), px_(px), maxWidth_(maxWidth), wrap_(wrap) {}

  // Starts with one line, so empty text still yields a line, and a final '\n' yields an empty last
  // one. Widths are filled in at the end, when no more words can join a line.
  std::vector<Line> split(const std::u32string& text) {
    std::vector<Line> lines(1);
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == U'\n') {
        lines.emplace_back();
        ++i;
        continue;
      }
      // Starting on a space, the word is that space alone, so each round consumes at least one
      // character and runs of spaces are kept.
      size_t end = i;
      while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
      if (end < text.size() && text[end] == U' ') ++end;  // a word keeps its trailing space
      std::u32string word = text.substr(i, end - i);
      Line& line = lines.back();
      std::u32string joined = line.text + word;
      // The trailing space is left out of the test, so a word that just fits is not pushed down by
      // the space after it. An empty line takes its first word whatever its width.
      if (wrap_ && !line.text.empty() && width(trimmed(joined)) > maxWidth_) {
        line.width = width(trimmed(line.text));
        lines.push_back({word, 0});
      } else {
        line.text = std::move(joined);
      }
      i = end;
    }
    for (Line& l : lines) l.width = width(trimmed(l.text));
    return lines;
  }

  float width(const std::u32string& s) const {
    float w = 0;
    for (size_t k = 0; k < s.size(); ++k) {
      char32_t c = font_.drawable(s[k]);
      w += font_.advance(c, px_);
      if (k + 1 < s.size()) w += font_.kerning(c, font_.drawable(s[k + 1]), px_);
    }
    return w;
  }

 private:
  static std::u32string trimmed(const std::u32string& s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == U' ') --n;
    return s.substr(0, n);
  }

  const FontFace& font_;
  float px_;
  float maxWidth_;
  bool wrap_;
};

// 0 left/top, 0.5 centre, 1 right/bottom.
Vec2 alignmentFractions(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft: return {0, 0};
    case TextAlignment::Top: return {0.5f, 0};
    case TextAlignment::TopRight: return {1, 0};
    case TextAlignment::Left: return {0, 0.5f};
    case TextAlignment::Center: return {0.5f, 0.5f};
    case TextAlignment::Right: return {1, 0.5f};
    case TextAlignment::BottomLeft: return {0, 1};
    case TextAlignment::Bottom: return {0.5f, 1};
    case TextAlignment::BottomRight: return {1, 1};
  }
  return {0, 0};
}

}  // namespace

TextBlock layoutText(std::string_view utf8, float px, const ScreenRect& box, TextAlignment alignment, bool wrap,
                     const FontFace& font, GlyphAtlas& atlas) {
  TextBlock block;
  int ipx = GlyphAtlas::pixelSize(px);
  // Drawn from glyphs rasterised at a whole pixel size, scaled by the remainder.
  float k = px / float(ipx);
  FontFace::LineMetrics m = font.lineMetrics(float(ipx));
  // Lines are measured at size ipx, so the box is brought to that scale: if px is 30 and ipx 20, k
  // is 1.5 and a box 300 wide breaks lines at 200.
  std::vector<Line> lines = LineBreaker(font, float(ipx), box.width / k, wrap).split(decodeUtf8(utf8));
  block.lines = int(lines.size());
  float lineHeight = m.lineHeight * k;
  float height = (m.ascent + m.descent) * k + lineHeight * float(lines.size() - 1);
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width * k);
  block.size = {widest, height};
  Vec2 align = alignmentFractions(alignment);
  // A block taller than the box makes the difference negative: centred, 140 in a box of 100 starts
  // 20 above it and ends 20 below.
  float top = box.y + (box.height - height) * align.y;
  float inv = 1.0f / float(atlas.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float pen = box.x + (box.width - line.width * k) * align.x;
    float baseline = top + m.ascent * k + lineHeight * float(li);
    for (size_t i = 0; i < line.text.size(); ++i) {
      char32_t c = font.drawable(line.text[i]);
      // A glyph that is absent or has no pixels gets no quad, but the pen still moves on below, so
      // its neighbours keep their places.
      if (const AtlasGlyph* g = atlas.glyph(c, ipx); g && g->width > 0) {
        Vec2 at{pen + float(g->xoff) * k, baseline + float(g->yoff) * k};
        if (k == 1.0f) at = glm::round(at);  // whole pixels keep small text crisp
        block.glyphs.push_back({at, at + Vec2(float(g->width), float(g->height)) * k,
                                Vec2(float(g->x), float(g->y)) * inv,
                                Vec2(float(g->x + g->width), float(g->y + g->height)) * inv});
      }
      pen += font.advance(c, float(ipx)) * k;
      if (i + 1 < line.text.size()) pen += font.kerning(c, font.drawable(line.text[i + 1]), float(ipx)) * k;
    }
  }
  return block;
}

}  // namespace eng
