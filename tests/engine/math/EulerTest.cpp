#include <cmath>
#include <vector>

#include "MathExpect.h"

namespace eng {
namespace {

using test::expectNear;
using test::expectSameAngles;
using test::expectSameRotation;

TEST(Euler, ComposesZThenXThenY) {
  expectNear(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
  expectNear(fromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
  expectNear(fromEuler({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
  // Order check: roll first, so the roll axis is the final forward, not world Z.
  const Vec3 angles{30, 45, 60};
  expectSameRotation(fromEuler(angles), angleAxis(45, {0, 1, 0}) * angleAxis(30, {1, 0, 0}) * angleAxis(60, {0, 0, 1}));
}

struct ReadBackCase {
  Vec3 set;
  Vec3 read;
};

TEST(Euler, ReadsBackRecomputedAngles) {
  const ReadBackCase cases[] = {
      {{30, 45, 60}, {30, 45, 60}},  {{-30, 0, 0}, {330, 0, 0}},      {{100, 0, 0}, {80, 180, 180}},
      {{0, -90, 0}, {0, 270, 0}},    {{10, 370, -20}, {10, 10, 340}}, {{180, 0, 0}, {0, 180, 180}},
      {{90, 30, 45}, {90, 345, 0}},   // straight down: z folds into y
      {{-90, 30, 45}, {270, 75, 0}},  // straight up
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set.x << "," << c.set.y << "," << c.set.z);
    expectSameAngles(toEuler(fromEuler(c.set)), c.read);
  }
}

TEST(Euler, NoiseBelowAFullTurnReadsZero) {
  EXPECT_EQ(toEuler(fromEuler({0, -1e-5f, 0})).y, 0.0f);
  EXPECT_EQ(toEuler(fromEuler({-1e-5f, 0, 0})).x, 0.0f);
  const Vec3 e = toEuler(angleAxis(30, {1, 1, 0}) * angleAxis(-30, {1, 1, 0}));
  EXPECT_EQ(e, Vec3(0.0f));
}

// Over a grid including the poles and the band next to them: every read-back is in [0, 360) and
// composes back to the same rotation; away from the poles it equals the set angles or their twin
// (180 - x, y + 180, z + 180).
TEST(Euler, RoundTripsOverAGrid) {
  const std::vector<float> xs{-90, -89.5f, -45, 0, 17, 45, 89.5f, 89.99f, 89.999f, 90, 135, 180, 225, 271};
  const std::vector<float> yzs{-180, -135, -90, -45, 0, 17, 45, 90, 135, 180};
  for (float x : xs) {
    for (float y : yzs) {
      for (float z : yzs) {
        SCOPED_TRACE(testing::Message() << "set " << x << "," << y << "," << z);
        const Quat q = fromEuler({x, y, z});
        const Vec3 e = toEuler(q);
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(e[i], 0.0f);
          EXPECT_LT(e[i], 360.0f);
        }
        expectSameRotation(fromEuler(e), q, 2e-5f);
        const float cosX = std::cos(glm::radians(x));
        if (std::fabs(cosX) < 0.01f) continue;
        const Vec3 expected = cosX > 0 ? Vec3(x, y, z) : Vec3(180 - x, y + 180, z + 180);
        expectSameAngles(e, expected);
      }
    }
  }
}

}  // namespace
}  // namespace eng
