/*
 * Checks CameraFade, which shows the image at /Canvas/Black, lowers its alpha over val seconds and
 * hides it again. The fixture loads the scene and steps one frame so that the components have
 * started. Tests start a fade by a button click or a named operation, then count 0.02 s frames
 * against the image's alpha and active flag.
 */
#include "StateFixture.h"
#include "engine/ui/Image.h"
#include "state/CameraFade.h"

namespace {

class CameraFadeTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    load("fade.json");
    frames(1);
  }
  eng::GameObject& black() { return object("/Canvas/Black"); }
  float alpha() { return component<eng::Image>("/Canvas/Black").color().a; }
  // Frames until the image is hidden again.
  int framesUntilHidden(int limit = 500) {
    int n = 0;
    while (black().activeSelf() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(CameraFadeTest, TheImageStartsHiddenAndTheFirstFaderIsTheInstance) {
  EXPECT_FALSE(black().activeSelf());
  EXPECT_EQ(CameraFade::_instance.get(), &component<CameraFade>("/Fader"));
}

TEST_F(CameraFadeTest, AClickFadesFromOpaqueBlackToClearOverValSecondsThenHides) {
  ASSERT_TRUE(ui_->click("FadeButton"));
  EXPECT_TRUE(black().activeSelf());
  EXPECT_EQ(component<eng::Image>("/Canvas/Black").color(), (eng::Color{0, 0, 0, 1}));
  // 25 frames are 0.5 s, half of this fader's 1 s. The total may be 50 or 51 because hiding can
  // come one frame after the alpha runs out.
  frames(25);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(component<eng::Image>("/Canvas/Black").color().r, 0.f);
  int rest = framesUntilHidden();
  EXPECT_GE(25 + rest, 50);
  EXPECT_LE(25 + rest, 51);
}

TEST_F(CameraFadeTest, TheLengthScalesTheFadeAndAPauseHoldsIt) {
  ASSERT_TRUE(callOperation(component<CameraFade>("/SecondFader"), "FadeInFadeOut", {}));
  // 50 frames are 1 s and reach only 0.5, so this fader takes 2 s. The 30 paused frames must not
  // count, which leaves about 50 to go.
  frames(50);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  engine_->time().setTimeScale(0);
  frames(30);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(black().activeSelf());
  engine_->time().setTimeScale(1);
  int rest = framesUntilHidden();
  EXPECT_GE(rest, 50);
  EXPECT_LE(rest, 52);
}

TEST_F(CameraFadeTest, StartingAgainMidFadeStartsOverFromOpaque) {
  ASSERT_TRUE(ui_->click("FadeButton"));
  frames(40);
  ASSERT_TRUE(ui_->click("FadeButton"));
  frames(1);
  // A restarted 1 s fade stands at 1 - 0.02 = 0.98 after one frame. The first fade was already
  // down to 0.2, so it would show here if it still ran.
  EXPECT_NEAR(alpha(), 0.98f, 1e-4f) << "one fade, not two fighting";
  int rest = framesUntilHidden();
  EXPECT_GE(1 + rest, 50);
  EXPECT_LE(1 + rest, 51);
}

TEST_F(CameraFadeTest, ALengthOfZeroHidesOnTheNextFrame) {
  component<CameraFade>("/Fader").val = 0;
  ASSERT_TRUE(ui_->click("FadeButton"));
  EXPECT_TRUE(black().activeSelf());
  EXPECT_EQ(framesUntilHidden(), 1);
}

}  // namespace
