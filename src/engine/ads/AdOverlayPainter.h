#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdsScreenState.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/OverlayLayer.h"

namespace eng {

// Draws the sandbox network's ads over everything: banners as framed boxes at their positions and
// sizes; an interstitial or app-open ad as a full-screen card with a close button once closing is
// allowed; a rewarded ad as a countdown "video" with a progress bar, then its close button.
class AdOverlayPainter {
 public:
  explicit AdOverlayPainter(OverlayCanvas& out) : out_(out) {}

  void paint(const std::vector<BannerState>& banners, const std::optional<FullScreenState>& full, Vec2 screen);

 private:
  void banner(const BannerState& b, Vec2 screen);
  void fullScreen(const FullScreenState& f, Vec2 screen);
  void label(const std::string& text, float px, const ScreenRect& box, TextAlignment align, const Color& c);

  OverlayCanvas& out_;
};

}  // namespace eng
