/*
 * Reads a TrueType file through stb_truetype and answers metric, kerning and bitmap queries at a
 * given pixel size. Glyph metrics and kerning are cached in font units and scaled on each query,
 * so one entry serves every size. The caches are filled from const methods without locking, so a
 * face shared between threads needs outside synchronisation.
 */
#include "engine/render/gl/FontFace.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace eng {

FontFace::FontFace() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the font " + file.string();
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  // stb_truetype keeps a pointer into these bytes rather than a copy, so data_ must stay unchanged
  // as long as info_ is used.
  face->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const unsigned char* data = face->data_.data();
  // Files under 12 bytes get -1 and are refused without being handed to stb_truetype.
  int offset = face->data_.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(face->info_.get(), data, offset)) {
    error = file.string() + " is not a TrueType font";
    return nullptr;
  }
  // For a font of 2048 units per em this is 1/2048, so at 16 px an advance of 1024 units becomes 8
  // px.
  face->unitsPerPixelEm_ = stbtt_ScaleForMappingEmToPixels(face->info_.get(), 1.0f);
  return face;
}

float FontFace::scale(float px) const { return unitsPerPixelEm_ * px; }

const FontFace::Glyph& FontFace::glyph(char32_t cp) const {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  g.index = stbtt_FindGlyphIndex(info_.get(), int(cp));
  int lsb = 0;
  stbtt_GetGlyphHMetrics(info_.get(), g.index, &g.advance, &lsb);
  // The returned reference survives later insertions, as unordered_map does not move its elements
  // when it rehashes.
  return glyphs_.emplace(cp, g).first->second;
}

FontFace::LineMetrics FontFace::lineMetrics(float px) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  float s = scale(px);
  // stb_truetype gives descent as a negative number, hence the sign: 1500, -500 and a gap of 100
  // make a line of 2100 units.
  return {ascent * s, -descent * s, (ascent - descent + gap) * s};
}

char32_t FontFace::drawable(char32_t cp) const {
  if (glyph(cp).index) return cp;
  if (glyph(0xFFFD).index) return 0xFFFD;
  return cp;  // glyph 0, the font's missing-glyph box
}

float FontFace::advance(char32_t cp, float px) const { return float(glyph(cp).advance) * scale(px); }

float FontFace::kerning(char32_t left, char32_t right, float px) const {
  // The left character fills the upper 32 bits, so "AV" and "VA" get separate entries.
  std::uint64_t key = (std::uint64_t(left) << 32) | std::uint64_t(right);
  auto it = kerning_.find(key);
  if (it == kerning_.end())
    it = kerning_.emplace(key, stbtt_GetGlyphKernAdvance(info_.get(), glyph(left).index, glyph(right).index)).first;
  return float(it->second) * scale(px);
}

GlyphBitmap FontFace::rasterize(char32_t cp, float px) const {
  GlyphBitmap g;
  float s = scale(px);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(info_.get(), int(cp), s, s, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.xoff = x0;
  g.yoff = y0;
  // A glyph with no outline, such as a space, has an empty box and yields no pixels; its width
  // still comes from advance().
  if (g.width <= 0 || g.height <= 0) return {0, 0, 0, 0, {}};
  g.pixels.resize(size_t(g.width) * size_t(g.height));
  stbtt_MakeCodepointBitmap(info_.get(), g.pixels.data(), g.width, g.height, g.width, s, s, int(cp));
  return g;
}

}  // namespace eng
