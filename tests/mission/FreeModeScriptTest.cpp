/*
 * Loads the FreeMode scene and drives it by button name, checking where the environment copy
 * lands, what pausing does and how the scene is left. SetUp runs one frame after the load, so each
 * test starts from a scene that has already been updated. The click helper fails the test when no
 * button takes the click. A click that changes scene is followed by a frame before the new scene
 * is read.
 */
#include "PanelsFixture.h"

namespace {

class FreeModeScriptTest : public PanelsFixture {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    load("FreeMode");
    frames(1);
  }
  void click(const std::string& button) { ASSERT_TRUE(ui_->click(button)) << button; }
  bool hudShown() { return object("/Canvas/HUD").activeSelf(); }
  bool pauseShown() { return object("/Canvas/PausePanel").activeSelf(); }
  // Adds a 0 or 1 per root object, so a copy placed under a parent would not be counted.
  int environments() const {
    int n = 0;
    for (const auto& root : engine_->activeScene()->roots()) n += root->name() == "FreeEnvironment(Clone)";
    return n;
  }
};

TEST_F(FreeModeScriptTest, TheEnvironmentIsCopiedToTheDeepSeaPlaceWithoutParent) {
  ASSERT_EQ(environments(), 1);
  eng::GameObject& copy = object("/FreeEnvironment(Clone)");
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(copy.transform().position(), eng::Vec3(303, 96, 0));
  EXPECT_EQ(copy.transform().rotation(), eng::kIdentityQuat);
  // The child lies 20 below the copy's height of 96, so it moved along with its parent.
  EXPECT_EQ(object("/FreeEnvironment(Clone)/Reef").transform().position(), eng::Vec3(303, 76, 0));
}

TEST_F(FreeModeScriptTest, ThePausePanelLeavesTheWorldRunningBehindIt) {
  click("PauseButton");
  EXPECT_FALSE(hudShown());
  EXPECT_TRUE(pauseShown());
  const double pausedAt = engine_->time().time();
  frames(10);
  EXPECT_EQ(timeScale(), 1);
  // Ten frames of 0.02 s give the 0.2 s, so the clock ran at full speed behind the panel.
  EXPECT_NEAR(engine_->time().time(), pausedAt + 0.2, 1e-9);

  click("ResumeButton");
  EXPECT_TRUE(hudShown());
  EXPECT_FALSE(pauseShown());
  EXPECT_TRUE(engine_->log().contains("Resume button Press"));
  EXPECT_EQ(mixer_->playCount("Click"), 2u);
}

TEST_F(FreeModeScriptTest, RestartBuildsTheSceneAfreshAndMainMenuLeavesIt) {
  click("PauseButton");
  click("RestartButton");
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "FreeMode");
  EXPECT_EQ(environments(), 1);
  EXPECT_TRUE(hudShown());
  EXPECT_FALSE(pauseShown());

  frames(1);
  click("PauseButton");
  click("MenuButton");
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "MainMenu");
  // Two pauses, one restart and one menu click: the mixer's count carries on over both scene
  // loads.
  EXPECT_EQ(mixer_->playCount("Click"), 4u);
}

}  // namespace
