#pragma once
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

// The part of `rect` (window pixels, y down) that a filled image shows, as a fan from its first point.
// Horizontal fills grow from the left (origin 0) or right (1), vertical ones from the bottom (0) or
// top (1). Radial fills sweep `amount` of a turn about a pivot: the centre for radial360, starting at
// the bottom, left, top or right edge (origin 0..3); the middle of the bottom, left, top or right edge
// for radial180; the bottom-left, top-left, top-right or bottom-right corner for radial90, each
// sweeping clockwise or against it as seen on screen. Empty when nothing shows.
std::vector<Vec2> filledImagePolygon(const ScreenRect& rect, FillMethod method, int origin, bool clockwise,
                                     float amount);

}  // namespace eng
