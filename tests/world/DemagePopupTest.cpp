/*
 * Replays a damage pop-up's motion frame by frame beside its own calculation, then checks its
 * fade, random sideways step, text and self-removal. Setup() gives the pop-up its text, velocity
 * and half second of rise, so it is called before any frame runs.
 */
#include <set>

#include "HeadlessWorld.h"
#include "engine/render/Text3D.h"
#include "world/DemagePopup.h"

namespace {

using worldtest::nearVec;

struct DemagePopupTest : worldtest::HeadlessWorld {
  void mountPopup() {
    mount(R"([ { "name": "Popup", "position": [1, 2, 3], "components": [
        { "type": "Text3D", "fields": { "color": [1, 0.8, 0, 1] } }, { "type": "DemagePopup" } ] } ])");
  }
  DemagePopup& popup() { return get<DemagePopup>("Popup"); }
};

TEST_F(DemagePopupTest, RisesSidewaysSlowsGrowsThenShrinksFadesAndGoesShortlyAfterHalfASecond) {
  mountPopup();
  popup().Setup(25);
  EXPECT_EQ(get<eng::Text3D>("Popup").text(), "25");
  // The sideways step is drawn at random, so it is read back and used in the expected path rather
  // than assumed.
  const float x = popup().xVlaue;
  EXPECT_TRUE(nearVec(popup().moveVector, {13 * x, 13, 0}));
  EXPECT_FLOAT_EQ(popup().moveYSpeed, 2);
  EXPECT_FLOAT_EQ(popup().disappearTime, 0.5f);

  eng::Ref<eng::GameObject> shown = &object("Popup");
  eng::Vec3 velocity{13 * x, 13, 0};
  eng::Vec3 expected{1, 2, 3};
  for (int frame = 1; frame <= 25; ++frame) {
    frames();
    // Position moves before the velocity is damped. The first frame rises 13 * 0.02 = 0.26, then
    // the vertical speed drops by 16% to 10.92; swapping the two lines would shift the whole path.
    expected += velocity * 0.02f;
    velocity -= velocity * 8.f * 0.02f;
    ASSERT_TRUE(nearVec(position("Popup"), expected, 1e-3f)) << "frame " << frame;
    // It grows while more than half of its rise is left, then shrinks, at 1 unit per second.
    const float scale = frame <= 13 ? 1 + 0.02f * frame : 1.26f - 0.02f * (frame - 13);
    // After 12 frames 0.26 s of the rise is left, still over half, so frame 13 grows to the peak
    // of 1.26. Frame 25 is back at 1.02.
    ASSERT_NEAR(shown->transform().localScale().x, scale, 1e-4f) << "frame " << frame;
    if (frame < 25) {
      ASSERT_FLOAT_EQ(get<eng::Text3D>("Popup").color().a, 1) << "no fade during the rise";
    }
  }

  // Ten frames of fading take off 10 * 0.02 * 3 = 0.6, leaving about 0.4. The bounds allow for the
  // fade starting one frame earlier or later.
  frames(10);
  ASSERT_TRUE(shown);
  const float alpha = get<eng::Text3D>("Popup").color().a;
  EXPECT_GT(alpha, 0.3f);
  EXPECT_LT(alpha, 0.5f);  // 3 per second off the alpha
  EXPECT_FLOAT_EQ(get<eng::Text3D>("Popup").color().g, 0.8f);
  frames(10);
  EXPECT_FALSE(shown) << "gone by 0.9 s";
}

TEST_F(DemagePopupTest, TheSidewaysStepIsMinusOneToTwo) {
  mountPopup();
  std::set<int> steps;
  // No frame runs in this loop, so the same pop-up survives all 400 draws. The fixture seeds the
  // engine's random numbers.
  for (int i = 0; i < 400; ++i) {
    popup().Setup(1);
    steps.insert(static_cast<int>(popup().xVlaue));
  }
  EXPECT_EQ(steps, (std::set<int>{-1, 0, 1, 2}));
}

TEST_F(DemagePopupTest, WithoutSetupItRemovesItselfOnItsFirstFrame) {
  mountPopup();
  eng::Ref<eng::GameObject> shown = &object("Popup");
  frames();
  EXPECT_FALSE(shown);
}

TEST_F(DemagePopupTest, FractionalAmountsShowAsTheirShortestText) {
  mountPopup();
  for (auto [amount, text] : {std::pair{12.5f, "12.5"}, std::pair{0.6f, "0.6"}, std::pair{-3.f, "-3"}}) {
    popup().Setup(amount);
    EXPECT_EQ(get<eng::Text3D>("Popup").text(), text);
  }
}

}  // namespace
