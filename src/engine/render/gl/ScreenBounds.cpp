/*
 * Projects the cube about each sphere, gathers the extent of the corners in device coordinates (-1
 * to 1) and turns it into whole pixels clamped to the screen.
 */
#include "engine/render/gl/ScreenBounds.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect screenBoundsOf(const std::vector<Vec4>& spheres, const Mat4& viewProjection, Vec2 screen) {
  const PixelRect whole{0, 0, int(screen.x), int(screen.y)};
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec4& s : spheres) {
    // The corners of the cube about the sphere hold its outline on screen.
    for (int corner = 0; corner < 8; ++corner) {
      Vec3 offset(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      Vec4 clip = viewProjection * Vec4(Vec3(s) + offset * s.w, 1);
      // At or behind the eye the division by w has no usable result.
      if (clip.w <= 1e-4f) return whole;
      Vec2 ndc = Vec2(clip) / clip.w;
      low = glm::min(low, ndc);
      high = glm::max(high, ndc);
    }
  }
  // Without spheres low and high are still infinite and must not reach the casts to int.
  if (spheres.empty()) return {};
  low = glm::clamp((low * 0.5f + 0.5f) * screen - 1.0f, Vec2(0), screen);
  high = glm::clamp((high * 0.5f + 0.5f) * screen + 1.0f, Vec2(0), screen);
  const int x = int(std::floor(low.x)), y = int(std::floor(low.y));
  // Bounds wholly off one side clamp to the same edge at both ends, which gives a size of 0.
  return {x, y, std::max(int(std::ceil(high.x)) - x, 0), std::max(int(std::ceil(high.y)) - y, 0)};
}

}  // namespace eng
