#pragma once
#include <vector>

#include "engine/render/gl/TextLayoutCache.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Engine;
class FontFace;
class GlyphAtlas;
class Slider;
class UiBatch;
class UiSystem;

// Turns the user interface's draw list into overlay triangles: images (colour, fill), texts, the
// looks of pressed and disabled buttons, sliders, and clipping to scroll views. Labels are sized from
// their font size times the canvas scale times their objects' scale, so the attention pulse grows
// them too; a label that would overflow its box shrinks to fit.
class UiPainter {
 public:
  // Without a font, texts are skipped.
  UiPainter(const FontFace* font, GlyphAtlas* atlas) : font_(font), atlas_(atlas) {}

  void paint(Engine& engine, const UiSystem& ui, UiBatch& out);

 private:
  void image(const UiElement& e, Vec2 screen, UiBatch& out) const;
  static void panel(const ScreenRect& r, const Color& c, Vec2 screen, UiBatch& out);
  static void bar(const ScreenRect& r, int origin, float amount, const Color& c, UiBatch& out);
  void text(const UiElement& e, const UiSystem& ui, UiBatch& out);
  void slider(const Slider& s, const UiSystem& ui, UiBatch& out) const;

  static constexpr float kPlainBelowPixels = 18;
  static constexpr float kCornerPixels = 14;
  static constexpr float kRimPixels = 2.5f;
  static constexpr float kFitShare = 0.92f;  // of a box's width a label may fill before it shrinks

  const FontFace* font_;
  GlyphAtlas* atlas_;
  TextLayoutCache texts_;
};

}  // namespace eng
