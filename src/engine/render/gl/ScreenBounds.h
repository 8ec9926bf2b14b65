#pragma once
#include <vector>

#include "engine/math/MathTypes.h"

namespace eng {

// A rectangle of whole pixels, from the bottom left as GL's scissor takes it.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The pixels that bounding spheres (centre, radius in w) can cover on a screen of `screen` pixels,
// with a pixel to spare; the whole screen when one reaches behind the eye, nothing when none shows.
PixelRect screenBoundsOf(const std::vector<Vec4>& spheres, const Mat4& viewProjection, Vec2 screen);

}  // namespace eng
