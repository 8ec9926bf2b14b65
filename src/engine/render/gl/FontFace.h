#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace eng {

// A glyph's coverage bitmap (one byte per pixel) and where it sits: (xoff, yoff) from the pen on the
// baseline, y growing downwards.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int xoff = 0;
  int yoff = 0;
  std::vector<unsigned char> pixels;
};

// A TrueType font read with stb_truetype. Sizes are pixels per em, as a label's font size is. Glyph
// look-ups and kerning pairs are remembered, since labels are laid out again every frame.
class FontFace {
 public:
  // Null, with `error`, when the file cannot be read or is not a font.
  [[nodiscard]] static std::unique_ptr<FontFace> load(const std::filesystem::path& file, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  struct LineMetrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below it, positive
    float lineHeight = 0;
  };
  LineMetrics lineMetrics(float px) const;
  // The code point drawn for `cp`: itself, or U+FFFD (else the font's missing-glyph box) when absent.
  char32_t drawable(char32_t cp) const;
  float advance(char32_t cp, float px) const;
  float kerning(char32_t left, char32_t right, float px) const;
  GlyphBitmap rasterize(char32_t cp, float px) const;

 private:
  struct Glyph {
    int index = 0;
    int advance = 0;  // font units
  };
  FontFace();
  float scale(float px) const;
  const Glyph& glyph(char32_t cp) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float unitsPerPixelEm_ = 1;  // scale for 1 px per em
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
  mutable std::unordered_map<std::uint64_t, int> kerning_;
};

}  // namespace eng
