#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdsScreenState.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace eng {

class FontFace;
class GlyphAtlas;
class UiBatch;

// Draws the sandbox network's ads over everything: banners as framed boxes at their positions and
// sizes; an interstitial or app-open ad as a full-screen card with a close button once closing is
// allowed; a rewarded ad as a countdown "video" with a progress bar, then its close button.
class AdOverlayPainter {
 public:
  // Without a font, the ads are drawn without their labels.
  AdOverlayPainter(const FontFace* font, GlyphAtlas* atlas) : font_(font), atlas_(atlas) {}

  void paint(const std::vector<BannerState>& banners, const std::optional<FullScreenState>& full, Vec2 screen,
             UiBatch& out) const;

 private:
  void banner(const BannerState& b, Vec2 screen, UiBatch& out) const;
  void fullScreen(const FullScreenState& f, Vec2 screen, UiBatch& out) const;
  void label(const std::string& text, float px, const ScreenRect& box, TextAlignment align, const Color& c,
             UiBatch& out) const;

  const FontFace* font_;
  GlyphAtlas* atlas_;
};

}  // namespace eng
