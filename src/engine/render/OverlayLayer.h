#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextAlignment.h"

namespace eng {

// What an overlay layer draws with, in window pixels (top-left origin). The renderer behind it decides
// how shapes and text reach the screen.
class OverlayCanvas {
 public:
  virtual ~OverlayCanvas() = default;
  // Everything drawn from now on is clipped to `clip` (none: the whole window).
  virtual void clip(std::optional<ScreenRect> clip) = 0;
  virtual void rect(const ScreenRect& r, const Color& c) = 0;
  // An outline `thickness` pixels wide inside `r`.
  virtual void frame(const ScreenRect& r, float thickness, const Color& c) = 0;
  // A convex polygon, as a fan from its first point.
  virtual void fan(const std::vector<Vec2>& points, const Color& c) = 0;
  // `text` `pixels` high, wrapped inside `box`; nothing is drawn when the renderer has no font.
  virtual void text(std::string_view text, float pixels, const ScreenRect& box, TextAlignment align,
                    const Color& c) = 0;
};

// Something drawn over every camera and the user interface, such as the sandbox ads, that may also
// take the pointer. Presses and releases arrive in window pixels on a window of `screen` pixels.
class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;
  virtual void paint(Vec2 screen, OverlayCanvas& canvas) const = 0;
  virtual void press(Vec2 /*point*/, Vec2 /*screen*/) {}
  virtual void release(Vec2 /*point*/, Vec2 /*screen*/) {}
};

}  // namespace eng
