/*
 * Clicks the buttons of a pause scene and checks the time scale, the panel, the click sound and
 * the scene that follows. Pausing sets the scale to 0 and resuming sets it back to 1, while
 * leaving through restart or main menu keeps it at 0 across the load. A click acts at once, but a
 * scene change shows only after the next frame, so the order of clicks and frames matters.
 */
#include "PanelsFixture.h"

namespace {

class pauseScriptTest : public PanelsFixture {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    load("PausePanel");
    frames(1);
  }
  void click(const std::string& button) { ASSERT_TRUE(ui_->click(button)) << button; }
  bool panelShown() { return object("/Canvas/Panel").activeSelf(); }
};

TEST_F(pauseScriptTest, PauseFreezesTheGameUntilResume) {
  click("PauseButton");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(panelShown());
  const double frozenAt = engine_->time().time();
  frames(10);
  EXPECT_EQ(engine_->time().time(), frozenAt);

  click("ResumeButton");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(panelShown());
  frames(10);
  // Ten frames of 0.02 s add 0.2 s, counted from the frozen time: the pause itself added nothing.
  EXPECT_NEAR(engine_->time().time(), frozenAt + 0.2, 1e-9);
  EXPECT_EQ(mixer_->playCount("Click"), 2u);
}

TEST_F(pauseScriptTest, WithoutAPanelItStillFreezesAndThaws) {
  click("BarePauseButton");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(panelShown());
  click("BareResumeButton");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(mixer_->playCount("Click"), 2u);
}

TEST_F(pauseScriptTest, RestartShowsAnInterstitialAndReloadsTheSceneStillFrozen) {
  startAds();
  click("PauseButton");
  // The scene has the same name before and after the restart, so only the loss of this extra
  // object proves a reload.
  engine_->createObject("LeftFromBefore");
  click("RestartButton");
  EXPECT_EQ(interstitialsShown(), 1u);
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "PausePanel");
  EXPECT_EQ(engine_->activeScene()->find("LeftFromBefore"), nullptr) << "a fresh copy of the scene";
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(timeScale(), 0) << "the loaded scene sets the scale back when it starts";
  EXPECT_EQ(mixer_->playCount("Click"), 1u) << "leaving plays no click";
}

TEST_F(pauseScriptTest, MainMenuShowsAnInterstitialAndTheMenuThawsTheGame) {
  startAds();
  click("PauseButton");
  click("MainButton");
  EXPECT_EQ(interstitialsShown(), 1u);
  // This frame brings in the menu with the scale still 0; the menu sets it to 1 in the frame
  // after.
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "MainMenu");
  EXPECT_EQ(timeScale(), 0);
  frames(1);
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
