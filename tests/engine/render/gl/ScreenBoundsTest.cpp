#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/gl/ScreenBounds.h"

using namespace eng;

TEST(ScreenBoundsTest, CoversTheSpheresOnScreenAndTheWholeScreenWhenOneReachesBehindTheEye) {
  // Looking along +Z from the origin, 90 degrees each way, on a 200 x 100 screen.
  const Mat4 vp = glm::perspectiveLH_NO(glm::radians(90.0f), 2.0f, 1.0f, 100.0f);
  const Vec2 screen(200, 100);
  struct Case {
    const char* what;
    std::vector<Vec4> spheres;
    PixelRect want;
  } cases[] = {
      {"none", {}, {0, 0, 0, 0}},
      // Radius 1 at depth 10: the cube's near face (depth 9) spans 1/9 of the half-height each way
      // and 1/18 of the half-width (aspect 2), plus a pixel to spare.
      {"straight ahead", {{0, 0, 10, 1}}, {93, 43, 14, 14}},
      {"two apart: one rectangle holds both", {{-10, 0, 10, 1}, {10, 0, 10, 1}}, {37, 43, 126, 14}},
      {"half off the right edge: clamped", {{20, 0, 10, 1}}, {185, 43, 15, 14}},
      {"wholly off to the left", {{-40, 0, 10, 1}}, {0, 43, 0, 14}},
      {"reaching behind the eye", {{0, 0, 0.5f, 1}}, {0, 0, 200, 100}},
  };
  for (const auto& c : cases) {
    PixelRect r = screenBoundsOf(c.spheres, vp, screen);
    EXPECT_EQ(r.x, c.want.x) << c.what;
    EXPECT_EQ(r.y, c.want.y) << c.what;
    EXPECT_EQ(r.width, c.want.width) << c.what;
    EXPECT_EQ(r.height, c.want.height) << c.what;
  }
}
