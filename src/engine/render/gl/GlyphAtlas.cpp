/*
 * Rasterizes glyphs on demand into one square buffer, packs them left to right on shelves, and
 * remembers where each went. Changes gather into a single rectangle until takeDirty hands it over.
 * When a glyph does not fit, the atlas counts as full and refuses new ones until the next
 * beginFrame empties it, so places given out during a frame stay valid.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/gl/FontFace.h"

namespace eng {

namespace {
constexpr int kWhite = 4;    // the white block's side
constexpr int kPadding = 1;  // empty pixels round each glyph, so filtering never bleeds a neighbour in
}  // namespace

GlyphAtlas::GlyphAtlas(const FontFace& font, int size) : font_(font), size_(size) { reset(); }

void GlyphAtlas::reset() {
  pixels_.assign(size_t(size_) * size_t(size_), 0);
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) pixels_[size_t(y * size_ + x)] = 255;
  glyphs_.clear();
  // The first shelf starts right of the white block, at x 5, so no glyph overwrites it.
  shelfX_ = kWhite + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kWhite;
  full_ = false;
  ++generation_;
  dirty_ = AtlasRegion{0, 0, size_, size_};
}

void GlyphAtlas::beginFrame() {
  if (full_) reset();
}

int GlyphAtlas::pixelSize(float px) { return std::clamp(int(std::lround(px)), kMinPixels, kMaxPixels); }

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (w + kPadding > size_ || h + kPadding > size_) return false;
  // With size 64 and shelfX_ 60, a glyph 8 wide needs 69, so a new shelf opens below the tallest
  // glyph of this one.
  if (shelfX_ + w + kPadding > size_) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const AtlasGlyph* GlyphAtlas::glyph(char32_t cp, int px) {
  px = std::clamp(px, kMinPixels, kMaxPixels);
  // The pixel size fills the low 8 bits, so kMaxPixels must stay below 256 or keys would collide.
  // Code point 65 at 20 pixels gives 65 * 256 + 20 = 16660.
  std::uint64_t key = (std::uint64_t(cp) << 8) | std::uint64_t(px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  if (full_) return nullptr;
  GlyphBitmap bitmap = font_.rasterize(cp, float(px));
  AtlasGlyph g{0, 0, bitmap.width, bitmap.height, bitmap.xoff, bitmap.yoff};
  // A glyph of zero width takes no room but is still remembered.
  if (bitmap.width > 0 && !place(bitmap.width, bitmap.height, g.x, g.y)) {
    full_ = true;
    return nullptr;
  }
  for (int row = 0; row < bitmap.height; ++row)
    std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width, pixels_.begin() + (g.y + row) * size_ + g.x);
  if (bitmap.width > 0) markDirty(g.x, g.y, g.x + g.width, g.y + g.height);
  return &glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::markDirty(int x0, int y0, int x1, int y1) {
  if (!dirty_) {
    dirty_ = AtlasRegion{x0, y0, x1, y1};
    return;
  }
  dirty_->x0 = std::min(dirty_->x0, x0);
  dirty_->y0 = std::min(dirty_->y0, y0);
  dirty_->x1 = std::max(dirty_->x1, x1);
  dirty_->y1 = std::max(dirty_->y1, y1);
}

std::optional<AtlasRegion> GlyphAtlas::takeDirty() { return std::exchange(dirty_, std::nullopt); }

}  // namespace eng
