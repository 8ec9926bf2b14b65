#pragma once
#include "engine/ads/AdsScreenState.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

// Where the sandbox ads sit on a window of `screen` pixels. Banner sizes are in density-independent
// units; a landscape phone is about 360 of them tall, so one unit is screen height / 360 pixels.
struct AdOverlayLayout {
  Vec2 screen;

  float pixelsPerUnit() const;
  ScreenRect banner(const BannerState& banner) const;
  // The full-screen ad's picture, inside a dark backdrop over the whole window.
  ScreenRect fullScreenPanel() const;
  // Its close button, in the panel's top-right corner.
  ScreenRect closeButton() const;
  // The countdown bar of a rewarded video.
  ScreenRect progressBar() const;
};

}  // namespace eng
