// Every screen driven with the keyboard alone: focus moves with the arrows and Tab, Enter presses,
// Esc goes back.
#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "menus/MenuFocus.h"

namespace {

class MenuKeysTest : public apptest::ShippedGame {
 protected:
  void tap(const std::string& key) {
    auto& input = *engine_.system<eng::Input>();
    input.pressKey(key);
    frames(2);
    input.releaseKey(key);
    frames(4);
  }
  std::string focusedIn(const std::string& panel) {
    auto* focus = object(panel).getComponent<MenuFocus>();
    eng::Button* b = focus ? focus->focused() : nullptr;
    return b ? b->gameObject().name() : "";
  }
  // Tab through the panel until `button` has the focus (a person reading the screen would do the same).
  bool tabTo(const std::string& panel, const std::string& button) {
    for (int i = 0; i < 30 && focusedIn(panel) != button; ++i) tap("tab");
    return focusedIn(panel) == button;
  }
};

TEST_F(MenuKeysTest, FromTheMainMenuThroughTheShopAndTheLevelListIntoPlayWithKeysOnly) {
  engine_.scenes().loadNow("MainMenu");
  seconds(0.5);
  ASSERT_TRUE(shown("/Canvas/RewardPanel"));
  tap("return");  // the dialog over the menu takes the keys: its first button is CLAIM
  seconds(4);
  ASSERT_FALSE(shown("/Canvas/RewardPanel"));

  tap("down");  // the first key shows the focus on the top button
  EXPECT_EQ(focusedIn("/Canvas/MainPanel"), "playBtn");
  EXPECT_TRUE(find("/Canvas/MainPanel/playBtn/FocusMarker")) << "the focus is drawn";
  tap("down");
  EXPECT_NE(focusedIn("/Canvas/MainPanel"), "playBtn") << "down leaves PLAY for the row below";
  tap("up");
  EXPECT_EQ(focusedIn("/Canvas/MainPanel"), "playBtn");
  tap("escape");
  EXPECT_TRUE(shown("/Canvas/ExitPanel")) << "Esc on the main menu asks about quitting";
  tap("escape");
  EXPECT_FALSE(shown("/Canvas/ExitPanel")) << "and Esc again says no";
  tap("return");
  seconds(7);
  ASSERT_EQ(scene(), "SharkSelection");

  seconds(0.5);
  ASSERT_TRUE(tabTo("/Canvas", "Next"));
  tap("return");
  seconds(6);
  ASSERT_EQ(scene(), "LevelSelection");

  seconds(0.5);
  ASSERT_TRUE(tabTo("/Canvas/ModePanel", "hunting"));
  tap("return");
  seconds(1);
  ASSERT_TRUE(shown("/Canvas/HuntingLevels"));
  tap("escape");
  seconds(0.5);
  EXPECT_TRUE(shown("/Canvas/ModePanel")) << "Esc goes back from the level list";
  ASSERT_TRUE(tabTo("/Canvas/ModePanel", "hunting"));
  tap("return");
  seconds(1);
  ASSERT_TRUE(tabTo("/Canvas/HuntingLevels", "Next"));
  tap("return");
  seconds(5);
  EXPECT_EQ(scene(), "Level1");
}

TEST_F(MenuKeysTest, ThePausePanelIsDrivenByKeysToo) {
  play("hunting", 1);
  seconds(2);
  tap("return");  // OK on the briefing
  seconds(12);
  ASSERT_TRUE(shown("/Canvas/MainPanel"));
  tap("escape");
  ASSERT_TRUE(shown("/Canvas/PausePanel"));
  tap("down");
  EXPECT_EQ(focusedIn("/Canvas/PausePanel"), "ResumeButton");
  tap("down");
  EXPECT_EQ(focusedIn("/Canvas/PausePanel"), "RestartButton");
  tap("up");
  tap("return");
  EXPECT_FALSE(shown("/Canvas/PausePanel"));
  EXPECT_EQ(engine_.time().timeScale(), 1);
}

}  // namespace
