/*
 * Checks the polygon that filledImagePolygon returns for a partly filled image. Both helpers read
 * it as a triangle fan around its first point, one for its size and one for where it lies. The
 * table test tries the fill methods at chosen amounts, and the second test follows one radial fill
 * as it grows.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/ImageFill.h"

using namespace eng;

namespace {

// Adds up triangle sizes whatever their winding, so it is right only while they do not overlap.
// Fewer than three points give 0.
float area(const std::vector<Vec2>& fan) {
  float a = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
    a += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return a;
}

// A point is in a triangle when it lies on the same side of all three edges, so either winding
// works and edges count as inside.
bool inside(const std::vector<Vec2>& fan, Vec2 p) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
    auto side = [](Vec2 p1, Vec2 p2, Vec2 q) { return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x); };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// A 100 x 100 image at (0, 0), y down: "bottom-left" is near (0, 100).
const ScreenRect kRect{0, 0, 100, 100};

struct FillCase {
  const char* what;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  Vec2 shown;
  Vec2 hidden;
};

TEST(ImageFillTest, CoversTheRightPartOfTheImage) {
  const FillCase cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 3000, {10, 50}, {50, 50}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 3000, {90, 50}, {50, 50}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.25f, 2500, {50, 90}, {50, 50}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 2500, {50, 10}, {50, 50}},
      {"radial360 quarter clockwise from the bottom", FillMethod::Radial360, 0, true, 0.25f, 2500, {25, 75}, {75, 75}},
      {"radial360 quarter the other way", FillMethod::Radial360, 0, false, 0.25f, 2500, {75, 75}, {25, 75}},
      {"radial360 half from the top, clockwise", FillMethod::Radial360, 2, true, 0.5f, 5000, {75, 50}, {25, 50}},
      {"radial360 full", FillMethod::Radial360, 0, true, 1.0f, 10000, {5, 5}, {-5, -5}},
      {"radial180 half from the bottom edge, clockwise",
       FillMethod::Radial180,
       0,
       true,
       0.5f,
       5000,
       {25, 40},
       {75, 40}},
      {"radial90 half from the bottom-left corner, clockwise",
       FillMethod::Radial90,
       0,
       true,
       0.5f,
       5000,
       {20, 30},
       {80, 70}},
      {"nothing", FillMethod::Radial360, 0, true, 0.0f, 0, {-1, -1}, {50, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto fan = filledImagePolygon(kRect, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(area(fan), c.area, 1.0f);
    // The empty fill has no shown point; its {-1, -1} only fills the slot.
    if (c.area > 0) {
      EXPECT_TRUE(inside(fan, c.shown));
    }
    EXPECT_FALSE(inside(fan, c.hidden));
  }
}

TEST(ImageFillTest, RadialFillGrowsSteadilyWithTheAmount) {
  float last = 0;
  // Starts at 1, as an amount of 0 could not beat the starting area of 0; the steps are 5% each.
  for (int i = 1; i <= 20; ++i) {
    float a = area(filledImagePolygon(kRect, FillMethod::Radial360, 1, true, float(i) / 20));
    EXPECT_GT(a, last);
    last = a;
  }
  EXPECT_NEAR(last, 10000, 1.0f);
}

}  // namespace
