/*
 * Checks how PoseMixer combines weighted clips into one pose. A ClipBinding first resolves a
 * clip's tracks to objects, then addClip() collects clips with a time and a weight, and apply()
 * writes the blend to the transforms.
 */
#include "AnimFixture.h"
#include "engine/anim/PoseMixer.h"

using namespace eng;
using animtest::AnimFixture;
using animtest::readAs;

namespace {

// A clip with one track holding one key.
Clip holding(const char* path, const char* property, eng::Vec3 v) {
  nlohmann::json key = {{"t", 0}, {"v", {v.x, v.y, v.z}}};
  nlohmann::json track = {{"path", path}, {"property", property}, {"keys", {key}}};
  return readAs<Clip>({{"name", "Held"}, {"tracks", {track}}});
}

// The empty path addresses the bound object itself, not a child.
Clip turnTo(float y) { return holding("", "rotation", {0, y, 0}); }

struct PoseMixerTest : AnimFixture {
  GameObject& fish = engine.createObject("Fish");
  float yaw() const { return fish.transform().localEulerAngles().y; }
};

TEST_F(PoseMixerTest, RotationsBlendByWeight) {
  const Clip a = turnTo(0), b = turnTo(90);
  ClipBinding ba, bb;
  ba.bind(a, fish, engine.log());
  bb.bind(b, fish, engine.log());
  struct Case {
    float wa, wb, expected;
  };
  for (const auto& c : std::vector<Case>{{0.5f, 0.5f, 45}, {0.75f, 0.25f, 22.5f}, {0, 1, 90}, {1, 0, 0}}) {
    // A new mixer for each case, so no clip from the previous one adds to the blend.
    PoseMixer m;
    m.addClip(a, ba, 0, c.wa);
    m.addClip(b, bb, 0, c.wb);
    m.apply();
    EXPECT_NEAR(yaw(), c.expected, 1e-3f) << c.wa << "/" << c.wb;
  }
}

TEST_F(PoseMixerTest, MissingWeightKeepsTheCurrentRotation) {
  const Clip b = turnTo(90);
  ClipBinding bb;
  bb.bind(b, fish, engine.log());
  fish.transform().setLocalEulerAngles({0, 10, 0});
  PoseMixer m;
  m.addClip(b, bb, 0, 0.5f);
  m.apply();
  // The missing half of the weight goes to the current yaw: 0.5 * 10 + 0.5 * 90 = 50.
  EXPECT_NEAR(yaw(), 50, 1e-3f);
}

TEST_F(PoseMixerTest, MissingPathIsLoggedOnceAndMovesNothing) {
  const Clip c = holding("Fin/Tip", "position", {1, 1, 1});
  ClipBinding b;
  b.bind(c, fish, engine.log());
  PoseMixer m;
  m.addClip(c, b, 0, 1);
  m.apply();
  EXPECT_EQ(linesWith("Clip 'Held' on 'Fish': no object at 'Fin/Tip'"), 1u);
  EXPECT_EQ(fish.transform().localPosition(), Vec3(0));
}

}  // namespace
