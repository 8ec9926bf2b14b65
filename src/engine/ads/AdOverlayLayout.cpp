/*
 * Computes the ads' rectangles in window pixels, with y growing downwards, from the screen size
 * and the banner's state. Nothing is stored, so a resized window needs only a new layout value.
 */
#include "engine/ads/AdOverlayLayout.h"

#include <algorithm>

namespace eng {

// A 720-pixel-high window gives 2 pixels per unit; below 180 pixels the scale stays at 0.5.
float AdOverlayLayout::pixelsPerUnit() const { return std::max(screen.y / 360.0f, 0.5f); }

ScreenRect AdOverlayLayout::banner(const BannerState& b) const {
  float k = pixelsPerUnit();
  // Capped at the window so that the offsets below never turn negative. On 1280x720 a 320x50
  // banner is 640x100 and, at Bottom, starts at (320, 620).
  float w = std::min(float(b.size.width) * k, screen.x), h = std::min(float(b.size.height) * k, screen.y);
  float left = 0, centre = (screen.x - w) / 2, right = screen.x - w;
  float top = 0, middle = (screen.y - h) / 2, bottom = screen.y - h;
  switch (b.position) {
    case BannerPosition::Top: return {centre, top, w, h};
    case BannerPosition::Bottom: return {centre, bottom, w, h};
    case BannerPosition::TopLeft: return {left, top, w, h};
    case BannerPosition::TopRight: return {right, top, w, h};
    case BannerPosition::BottomLeft: return {left, bottom, w, h};
    case BannerPosition::BottomRight: return {right, bottom, w, h};
    case BannerPosition::Centre: return {centre, middle, w, h};
  }
  return {centre, top, w, h};
}

ScreenRect AdOverlayLayout::fullScreenPanel() const {
  float mx = screen.x * 0.06f, my = screen.y * 0.08f;
  return {mx, my, screen.x - 2 * mx, screen.y - 2 * my};
}

ScreenRect AdOverlayLayout::closeButton() const {
  ScreenRect p = fullScreenPanel();
  // At 720 pixels high the side is 57.6 and the margin 17.28.
  float side = std::max(24.0f, screen.y * 0.08f);
  float margin = side * 0.3f;
  return {p.x + p.width - side - margin, p.y + margin, side, side};
}

ScreenRect AdOverlayLayout::progressBar() const {
  ScreenRect p = fullScreenPanel();
  float h = std::max(6.0f, screen.y * 0.018f);
  // Starting 8% in and spanning 84% leaves 8% free on the right as well.
  return {p.x + p.width * 0.08f, p.y + p.height * 0.84f, p.width * 0.84f, h};
}

}  // namespace eng
