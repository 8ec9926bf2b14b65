#pragma once
#include "engine/render/OverlayLayer.h"

namespace eng {

class FontFace;
class GlyphAtlas;
class UiBatch;

// Overlay layers drawing into the frame's overlay batch. Without a font, texts are left out.
class UiBatchCanvas final : public OverlayCanvas {
 public:
  UiBatchCanvas(UiBatch& batch, const FontFace* font, GlyphAtlas* atlas) : batch_(batch), font_(font), atlas_(atlas) {}

  void clip(std::optional<ScreenRect> clip) override;
  void rect(const ScreenRect& r, const Color& c) override;
  void frame(const ScreenRect& r, float thickness, const Color& c) override;
  void fan(const std::vector<Vec2>& points, const Color& c) override;
  void text(std::string_view text, float pixels, const ScreenRect& box, TextAlignment align, const Color& c) override;

 private:
  UiBatch& batch_;
  const FontFace* font_;
  GlyphAtlas* atlas_;
};

}  // namespace eng
