/*
 * Checks a Frustum built from a single projection against a table of spheres, each with the answer
 * expected.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/gl/Frustum.h"

using namespace eng;

TEST(FrustumTest, KeepsWhatMayBeInViewAndDropsWhatCannot) {
  // Looking along +Z from the origin, 90 degrees each way, depth 1 to 100.
  Frustum f(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
  // Example: at 90 degrees the left plane is x = -z, so the centre (-10.5, 0, 10) is about 0.35
  // outside it, less than its radius of 1, and the sphere is kept.
  struct Case {
    const char* what;
    Vec3 centre;
    float radius;
    bool kept;
  } cases[] = {
      {"straight ahead", {0, 0, 10}, 1, true},
      {"behind the eye", {0, 0, -10}, 1, false},
      {"behind but large enough to reach the view", {0, 0, -1}, 3, true},
      {"beyond the far plane", {0, 0, 150}, 10, false},
      {"touching the far plane", {0, 0, 105}, 6, true},
      {"far off to the left", {-30, 0, 10}, 1, false},
      {"overlapping the left edge", {-10.5f, 0, 10}, 1, true},
      {"above the top edge", {0, 20, 10}, 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(f.mayContain(c.centre, c.radius), c.kept) << c.what;
}
