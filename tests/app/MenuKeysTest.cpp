// Every screen driven with the keyboard alone: focus moves with the arrows and Tab, Enter presses,
// Esc goes back.
#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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

// Enter on a dialog does what the dialog is for, or the safe thing; the Esc that closes a panel goes
// no further than the panel.
TEST_F(MenuKeysTest, DialogsStartOnTheirExpectedButtonAndEscClosesOnlyTheTopPanel) {
  engine_.scenes().loadNow("MainMenu");
  seconds(0.5);
  ASSERT_TRUE(shown("/Canvas/RewardPanel"));
  EXPECT_EQ(focusedIn("/Canvas/RewardPanel"), "Claim");
  tap("escape");
  seconds(0.5);
  EXPECT_FALSE(shown("/Canvas/RewardPanel"));
  EXPECT_FALSE(shown("/Canvas/ExitPanel")) << "the Esc that closed the reward panel also asked about quitting";

  tap("escape");
  ASSERT_TRUE(shown("/Canvas/ExitPanel"));
  tap("return");
  EXPECT_FALSE(shown("/Canvas/ExitPanel"));
  EXPECT_FALSE(engine_.quitRequested()) << "Enter on the quit dialog must mean no";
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

namespace {

// The settings panel from the main menu: a remap waits for the key, a clash is refused with a message,
// and the choices are in the store for the next start.
TEST_F(MenuKeysTest, SettingsRemapAKeyRefuseAClashAndKeepEverythingInTheStore) {
  engine_.scenes().loadNow("MainMenu");
  seconds(0.5);
  tap("return");  // claim the daily reward
  seconds(4);
  ASSERT_TRUE(press("/Canvas/MainPanel/Settings"));
  frames(2);
  ASSERT_TRUE(shown("/Canvas/SettingsPanel"));
  const std::string panel = "/Canvas/SettingsPanel";
  auto message = [&] { return component<eng::Text>(panel + "/Message").text(); };

  ASSERT_TRUE(press(panel + "/DiveKey"));
  frames(2);
  EXPECT_EQ(message(), "Press a key for Dive (Esc cancels)");
  tap("e");
  EXPECT_EQ(message(), "'e' is taken by Climb");
  ASSERT_TRUE(press(panel + "/DiveKey"));
  frames(2);
  tap("tab");  // a menu key is bound like any other while the panel waits: Tab only moves menu focus
  EXPECT_EQ(message(), "Dive is now tab");
  ASSERT_TRUE(press(panel + "/DivePad"));
  frames(2);
  tap("x");
  EXPECT_EQ(message(), "Press a gamepad button");
  ASSERT_TRUE(press(panel + "/DivePad"));
  frames(2);
  tap("pad y");
  EXPECT_EQ(component<eng::Text>(panel + "/DiveKeys").text(), "tab / pad y");

  ASSERT_TRUE(press(panel + "/MusicDown"));
  ASSERT_TRUE(press(panel + "/SensitivityUp"));
  ASSERT_TRUE(press(panel + "/Invert"));
  ASSERT_TRUE(press(panel + "/Touch"));
  frames(2);
  EXPECT_EQ(component<eng::Text>(panel + "/MusicValue").text(), "90%");
  EXPECT_EQ(component<eng::Text>(panel + "/SensitivityValue").text(), "125%");
  EXPECT_EQ(component<eng::Text>(panel + "/Invert/Caption").text(), "On");
  EXPECT_EQ(component<eng::Text>(panel + "/Touch/Caption").text(), "Always");

  EXPECT_EQ(prefs_->getString("Controls.Dive"), "tab,,pad y,");
  EXPECT_FLOAT_EQ(prefs_->getFloat("MusicVolume"), 0.9f);
  EXPECT_FLOAT_EQ(prefs_->getFloat("MouseSensitivity"), 1.25f);
  EXPECT_EQ(prefs_->getInt("InvertClimb"), 1);
  EXPECT_EQ(prefs_->getInt("TouchControls"), 1);
  tap("escape");
  EXPECT_FALSE(shown(panel));
  EXPECT_TRUE(shown("/Canvas/MainPanel"));
}

TEST_F(MenuKeysTest, TheSettingsOpenFromThePausePanelAndGoBackToIt) {
  play("hunting", 1);
  seconds(2);
  tap("return");
  seconds(12);
  tap("escape");
  ASSERT_TRUE(press("/Canvas/PausePanel/SettingsButton"));
  frames(2);
  EXPECT_TRUE(shown("/Canvas/SettingsPanel"));
  EXPECT_EQ(engine_.time().timeScale(), 0) << "still paused";
  tap("escape");
  EXPECT_TRUE(shown("/Canvas/PausePanel"));
}

}  // namespace

namespace {

// A press that cannot do what it says answers why.
TEST_F(MenuKeysTest, ALockedLevelAndAShortPurseSayWhatIsMissing) {
  engine_.scenes().loadNow("LevelSelection");
  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/ModePanel/Buttons/hunting"));
  seconds(1);
  ASSERT_TRUE(press("/Canvas/HuntingLevels/List/Content/Level3"));
  EXPECT_EQ(component<eng::Text>("/Canvas/HuntingLevels/Hint").text(), "Win level 2 to unlock level 3");
  ASSERT_TRUE(press("/Canvas/HuntingLevels/List/Content/Level1"));
  EXPECT_EQ(component<eng::Text>("/Canvas/HuntingLevels/Hint").text(), "");

  engine_.scenes().loadNow("SharkSelection");
  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/Right"));
  frames(2);
  const std::string price = component<eng::Text>("/Canvas/Price").text();
  ASSERT_TRUE(press("/Canvas/Buy"));
  frames(1);
  const int needed = std::stoi(price.substr(price.find_first_of("0123456789"))) - 100;
  EXPECT_EQ(component<eng::Text>("/Canvas/Hint").text(), "You need $" + std::to_string(needed) + " more");
}

}  // namespace
