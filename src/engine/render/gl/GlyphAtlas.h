#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"

namespace eng {

class FontFace;

// A glyph placed in the atlas: its pixels at (x, y), drawn at (xoff, yoff) from the pen.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int xoff = 0;
  int yoff = 0;
};

// Pixels changed since the last upload.
struct AtlasRegion {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// One square single-channel texture holding every glyph drawn so far, each rasterised at the whole
// pixel size it is drawn at (so text stays sharp), packed on shelves. A white block in the corner
// lets plain rectangles share the text shader and its draw calls. When it fills up, the glyphs that
// no longer fit are skipped for that frame and the atlas starts afresh on the next one.
class GlyphAtlas {
 public:
  static constexpr int kMinPixels = 4;
  static constexpr int kMaxPixels = 160;

  GlyphAtlas(const FontFace& font, int size = 1024);

  // Call once at the start of each frame.
  void beginFrame();
  // Sizes are clamped to [kMinPixels, kMaxPixels]; null when it does not fit this frame.
  const AtlasGlyph* glyph(char32_t cp, int px);
  static int pixelSize(float px);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The region to upload since the last call, if any.
  std::optional<AtlasRegion> takeDirty();
  Vec2 whiteUv() const { return Vec2(1.5f / float(size_)); }
  // Incremented each time the atlas starts afresh.
  int generation() const { return generation_; }

 private:
  void reset();
  bool place(int w, int h, int& x, int& y);
  void markDirty(int x0, int y0, int x1, int y1);

  const FontFace& font_;
  int size_;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool full_ = false;
  int generation_ = 0;
  std::optional<AtlasRegion> dirty_;
};

}  // namespace eng
