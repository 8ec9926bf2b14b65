/*
 * Opens a level selection scene built as text and checks that one of three stored keys marks the
 * chosen mode and that the matching panel follows. Opening the mode panel stores hunting mode; a
 * mode button then rewrites all three keys. Hunting and fun change panels one frame after the
 * press, while free does so at once, which is why the tests look both before and after a single
 * frame.
 */
#include <gtest/gtest.h>

#include "LevelSelectionScene.h"
#include "MenusFixture.h"

namespace {

constexpr const char* kModePanel = "/Canvas/ModePanel";

class ModeSelectionTest : public MenusFixture {
 protected:
  // With false the scene is built without its list of mode buttons.
  void open(bool listModeButtons = true) {
    loadText(menutest::levelSelectionScene(listModeButtons));
    frames(1);
    mixer_->clearPlays();  // the music that starts with the scene
  }
  std::vector<int> modeKeys() { return {getInt("huntingMode"), getInt("funMode"), getInt("freeMode")}; }
  // Not the opposite of choiceHidden: when only some of the three children are active, both return
  // false.
  bool choiceShown() {
    eng::GameObject& panel = object(kModePanel);
    return panel.child(0)->activeSelf() && panel.child(1)->activeSelf() && panel.child(2)->activeSelf();
  }
  bool choiceHidden() {
    eng::GameObject& panel = object(kModePanel);
    return !panel.child(0)->activeSelf() && !panel.child(1)->activeSelf() && !panel.child(2)->activeSelf();
  }
};

TEST_F(ModeSelectionTest, OpeningStoresHuntingModeWhateverWasStoredBefore) {
  // Two other modes are stored at once, so the test shows that opening clears both and does not
  // just add hunting.
  prefs_->setInt("funMode", 1);
  prefs_->setInt("freeMode", 1);
  open();
  EXPECT_EQ(modeKeys(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(choiceShown());
  EXPECT_FALSE(active("/Canvas/Loading"));
  EXPECT_TRUE(logged("Hunting Mode...."));

  ASSERT_TRUE(click("ModeNext"));
  EXPECT_TRUE(choiceHidden());
  EXPECT_TRUE(active(kModePanel)) << "the switch comes after this call";
  frames(1);
  EXPECT_FALSE(active(kModePanel));
  EXPECT_TRUE(active("/Canvas/HuntingLevels"));
  EXPECT_TRUE(logged("Hunting Mode..."));
}

TEST_F(ModeSelectionTest, EachButtonStoresItsModeAloneAndLeadsOn) {
  struct Case {
    const char* button;
    std::vector<int> keys;
    const char* chosenLine;
    const char* next;  // the panel shown afterwards; null: the mode panel stays
    bool atOnce;
  };
  const Case cases[] = {
      {"hunting", {1, 0, 0}, "Hunting Mode....", "/Canvas/HuntingLevels", false},
      {"fun", {0, 1, 0}, "Fun Mode....", "/Canvas/FunLevels", false},
      {"free", {0, 0, 1}, "Free Mode....", "/Canvas/FreePanel", true},
      {"survival", {0, 0, 0}, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    engine_->log().clearCapture();
    ASSERT_TRUE(click(c.button));
    EXPECT_EQ(modeKeys(), c.keys);
    EXPECT_EQ(plays("Click1"), 1u);
    EXPECT_EQ(object(std::string(kModePanel) + "/Buttons/" + c.button + "/Mark").activeSelf(), c.chosenLine != nullptr);
    if (c.chosenLine) {
      EXPECT_TRUE(logged(c.chosenLine));
    }
    if (!c.next) {
      frames(2);
      EXPECT_TRUE(active(kModePanel));
      EXPECT_TRUE(choiceShown());
      EXPECT_EQ(engine_->log().captured().size(), 0u);
      continue;
    }
    // For free the new panel is active and the mode panel gone before any frame runs; for hunting
    // and fun it is the other way round until the next frame.
    EXPECT_EQ(active(c.next), c.atOnce);
    EXPECT_EQ(active(kModePanel), !c.atOnce);
    frames(1);
    EXPECT_TRUE(active(c.next));
    EXPECT_FALSE(active(kModePanel));
    for (const char* other : {"/Canvas/HuntingLevels", "/Canvas/FunLevels", "/Canvas/FreePanel"}) {
      if (std::string(other) != c.next) {
        EXPECT_FALSE(active(other)) << other;
      }
    }
  }
}

// The press has to work from the button's name, since there is no list to look it up in.
TEST_F(ModeSelectionTest, AnEmptyButtonListStillLeavesExactlyOneMode) {
  prefs_->setInt("freeMode", 1);
  open(false);
  EXPECT_EQ(modeKeys(), (std::vector<int>{1, 0, 0}));
  ASSERT_TRUE(click("free"));
  EXPECT_EQ(modeKeys(), (std::vector<int>{0, 0, 1}));
  EXPECT_TRUE(active("/Canvas/FreePanel"));
}

TEST_F(ModeSelectionTest, ReopeningThePanelGoesBackToHuntingMode) {
  open();
  ASSERT_TRUE(click("fun"));
  frames(1);
  object("/Canvas/FunLevels").setActive(false);
  // Activating the panel is enough: the keys are back to hunting before another frame runs.
  object(kModePanel).setActive(true);
  EXPECT_EQ(modeKeys(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(choiceShown());
}

TEST_F(ModeSelectionTest, BackLoadsTheSharkShopWhateverTheKeys) {
  open();
  // Takes away the mode that opening stored, so going back cannot depend on it.
  prefs_->setInt("huntingMode", 0);
  ASSERT_TRUE(click("ModeBack"));
  EXPECT_EQ(plays("Click"), 1u);
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "SharkSelection");
}

}  // namespace
