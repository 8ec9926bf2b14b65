/*
 * Works out which part of a rectangle a partly filled image covers. filledImagePolygon turns the
 * fill method, origin and direction into either a plain quad or a pivot, start angle and sweep,
 * from which sector() traces the outline. This happens in a frame with y up, and the last step
 * flips the points to window pixels. Radial results start with the pivot, which is what lets them
 * be drawn as a fan.
 */
#include "engine/render/gl/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;

// Work in a frame with its origin at the rect's bottom-left and v up, where angles run
// counter-clockwise as seen on screen.
struct Local {
  const ScreenRect& r;
  // Local y 0 is the rectangle's bottom edge, which has the largest y on screen.
  Vec2 toScreen(Vec2 p) const { return {r.x + p.x, r.y + r.height - p.y}; }
};

Vec2 dir(float a) { return {std::cos(a), std::sin(a)}; }

// Where a ray from `p` (inside or on the border of [0, size]) leaves the box.
Vec2 exitPoint(Vec2 p, Vec2 d, Vec2 size) {
  float t = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to these two walls never meets them, and dividing by its tiny component would
    // blow up.
    if (std::abs(d[axis]) < 1e-6f) continue;
    float bound = d[axis] > 0 ? size[axis] : 0.0f;
    float s = (bound - p[axis]) / d[axis];
    // The nearest wall ahead is where the ray leaves.
    if (s >= 0) t = std::min(t, s);
  }
  return p + d * (t == std::numeric_limits<float>::max() ? 0.0f : t);
}

// Pivot, the border point at the start angle, the corners swept past, then the border point at the
// end. Half of a clockwise full-circle fill from the bottom gives centre, bottom middle,
// bottom-left, top-left, top middle.
std::vector<Vec2> sector(Vec2 size, Vec2 pivot, float start, float sweep, float sign) {
  std::vector<Vec2> pts{pivot, exitPoint(pivot, dir(start), size)};
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 c : {Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
    Vec2 d = c - pivot;
    // A corner that is itself the pivot has no angle.
    if (glm::length(d) < 1e-4f) continue;
    // Angle from the start in the direction of the sweep. The two added turns keep it positive, as
    // fmod would otherwise return negative remainders.
    float rel = std::fmod((std::atan2(d.y, d.x) - start) * sign + 2 * kTau, kTau);
    // Corners level with the start or end are left out, because exitPoint already yields those
    // points.
    if (rel > 1e-5f && rel < sweep - 1e-5f) corners.push_back({rel, c});
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& c : corners) pts.push_back(c.second);
  pts.push_back(exitPoint(pivot, dir(start + sign * sweep), size));
  return pts;
}

}  // namespace

std::vector<Vec2> filledImagePolygon(const ScreenRect& rect, FillMethod method, int origin, bool clockwise,
                                     float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return {};
  Local local{rect};
  Vec2 size{rect.width, rect.height};
  std::vector<Vec2> pts;
  // Keeps the table lookups below in range.
  origin = std::clamp(origin, 0, 3);
  switch (method) {
    case FillMethod::Horizontal: {
      float w = size.x * amount;
      float x0 = origin == 1 ? size.x - w : 0;
      pts = {{x0, 0}, {x0 + w, 0}, {x0 + w, size.y}, {x0, size.y}};
      break;
    }
    case FillMethod::Vertical: {
      float h = size.y * amount;
      float y0 = origin == 1 ? size.y - h : 0;
      pts = {{0, y0}, {size.x, y0}, {size.x, y0 + h}, {0, y0 + h}};
      break;
    }
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360: {
      float sign = clockwise ? -1.0f : 1.0f;
      // Bottom, left, top, right: where each origin lies seen from the centre.
      static constexpr float kEdgeAngle[] = {-kPi / 2, kPi, kPi / 2, 0};
      Vec2 pivot;
      float start, sweep;
      if (method == FillMethod::Radial360) {
        pivot = size * 0.5f;
        start = kEdgeAngle[origin];
        sweep = kTau * amount;
      } else if (method == FillMethod::Radial180) {
        static const Vec2 kEdgeMid[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        pivot = kEdgeMid[origin] * size;
        float inward = kEdgeAngle[origin] + kPi;
        // Backs up a quarter turn from the inward direction, so a full sweep covers just the inner
        // side. From the bottom edge, clockwise: inward is 90 degrees, start 180, end 0.
        start = inward - sign * kPi / 2;
        sweep = kPi * amount;
      } else {
        static const Vec2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kInward[] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};
        pivot = kCorner[origin] * size;
        // Half of the corner's right angle back from its diagonal, so the sweep starts along one
        // of the two edges.
        start = kInward[origin] - sign * kPi / 4;
        sweep = kPi / 2 * amount;
      }
      pts = sector(size, pivot, start, sweep, sign);
      break;
    }
  }
  for (Vec2& p : pts) p = local.toScreen(p);
  return pts;
}

}  // namespace eng
