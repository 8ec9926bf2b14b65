/*
 * Opens the hunting or fun level panel on stored progress and checks the locks, marks and stars,
 * the stored selection, the sounds and the scrolling. Activating the panel is what makes the
 * manager read the preferences, so progress and mode must be stored before that. Clicks then go
 * through the scene's buttons, and the results are read from the objects, the preferences and the
 * mixer.
 */
#include <gtest/gtest.h>

#include "LevelSelectionScene.h"
#include "MenusFixture.h"
#include "engine/ui/ScrollView.h"
#include "menus/LevelManager.h"

namespace {

class LevelManagerTest : public MenusFixture {
 protected:
  // The level selection scene with the mode panel hidden and the mode stored, as the mode panel
  // leaves it; then the level panel of that mode opens.
  void openLevels(const char* mode, const std::string& panel) {
    // Loading the scene afresh gives every case the marks as they are written in it, not as the
    // previous case left them.
    loadText(menutest::levelSelectionScene());
    frames(1);
    object("/Canvas/ModePanel").setActive(false);
    // The comparison is stored as 1 or 0, so exactly one of the two modes is on.
    prefs_->setInt("huntingMode", std::string(mode) == "hunting");
    prefs_->setInt("funMode", std::string(mode) == "fun");
    prefs_->setInt("freeMode", 0);
    panel_ = panel;
    // Opening the panel plays a sound of its own, so the count starts just before it.
    mixer_->clearPlays();
    object(panel_).setActive(true);
  }
  std::string level(int n, const char* part = "") { return panel_ + "/List/Content/Level" + std::to_string(n) + part; }
  // Levels whose lock mark / selection mark shows, 1-based.
  std::vector<int> shown(const char* part) {
    // Reads each mark's own flag, not whether its parents are active, and counts from 1 like the
    // level names.
    std::vector<int> out;
    for (int n = 1; n <= menutest::kLevelButtons; ++n)
      if (object(level(n, part)).activeSelf()) out.push_back(n);
    return out;
  }
  static std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
  }
  bool nextOn() { return interactable(panel_ + "/Next"); }
  eng::ScrollView& list() { return component<eng::ScrollView>(panel_ + "/List"); }

  std::string panel_;
};

TEST_F(LevelManagerTest, OpeningSelectsTheHighestUnlockedLevelAndScrollsItIntoView) {
  struct Case {
    const char* mode;
    const char* panel;
    const char* countKey;
    int stored;  // -1: not stored
    int unlocked;
    const char* selectionKey;
    const char* otherKey;
    const char* line;
  };
  const Case cases[] = {
      {"hunting", "/Canvas/HuntingLevels", "hLevelComplete", -1, 1, "hLevelSelection", "fLevelSelection",
       "Hunting Level Completed===1"},
      {"hunting", "/Canvas/HuntingLevels", "hLevelComplete", 5, 5, "hLevelSelection", "fLevelSelection",
       "Hunting Level Completed===5"},
      {"fun", "/Canvas/FunLevels", "fLevelComplete", 4, 4, "fLevelSelection", "hLevelSelection",
       "Fun Level Completed===4"},
      // Counts outside the buttons there are: level 1 is always open, and there is no level 21.
      {"hunting", "/Canvas/HuntingLevels", "hLevelComplete", 0, 1, "hLevelSelection", "fLevelSelection",
       "Hunting Level Completed===1"},
      {"fun", "/Canvas/FunLevels", "fLevelComplete", 25, 20, "fLevelSelection", "hLevelSelection",
       "Fun Level Completed===20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " with " + std::to_string(c.stored));
    // A stored value of -1 leaves the key unwritten, to cover a first start without progress.
    if (c.stored >= 0) prefs_->setInt(c.countKey, c.stored);
    // 77 is no valid level, so if the key still holds it afterwards, opening this mode did not
    // write there.
    prefs_->setInt(c.otherKey, 77);
    openLevels(c.mode, c.panel);
    EXPECT_TRUE(logged(c.line));
    EXPECT_EQ(component<LevelManager>(c.panel).unLockCount, c.unlocked);
    // With 5 unlocked the locks run from 6 to 20. With all 20 unlocked the range starts at 21 and
    // is empty.
    EXPECT_EQ(shown("/Lock"), range(c.unlocked + 1, menutest::kLevelButtons));
    EXPECT_EQ(shown("/Selected"), std::vector<int>{c.unlocked});
    EXPECT_EQ(getInt(c.selectionKey), c.unlocked);
    EXPECT_EQ(getInt(c.otherKey), 77) << "the other mode's keys are not written";
    EXPECT_TRUE(nextOn());
    EXPECT_EQ(plays("Click"), 1u);

    // The list glides on real time for 2 s to the selected level's left edge.
    const float target =
        std::min((c.unlocked - 1) * menutest::kLevelPitch / (menutest::kContentWidth - menutest::kListWidth), 1.0f);
    // Level 5 starts at 4 * 200 = 800 of a scroll range of 4000 - 1000 = 3000, so its target is
    // about 0.267. Level 20 would give 3800 / 3000 and is capped at 1.
    seconds(1);
    // Level 1 has target 0, where the list already stands, so it has no way to go.
    if (target > 0) {
      EXPECT_LT(list().horizontalPosition(), target);
    }
    seconds(1);
    EXPECT_FALSE(list().isFocusing());
    EXPECT_NEAR(list().horizontalPosition(), target, 1e-5f);
    prefs_->setInt(c.countKey, 1);
  }
}

TEST_F(LevelManagerTest, OnlyUnlockedLevelsCanBePicked) {
  prefs_->setInt("hLevelComplete", 5);
  openLevels("hunting", "/Canvas/HuntingLevels");
  // Drops the sound of the opening, so that the count below covers the two picks alone.
  mixer_->clearPlays();

  ASSERT_TRUE(click(level(3)));
  EXPECT_EQ(shown("/Selected"), std::vector<int>{3});
  EXPECT_EQ(getInt("hLevelSelection"), 3);
  EXPECT_EQ(component<LevelManager>(panel_).temVal, 3);
  EXPECT_TRUE(nextOn());

  // A locked level's button can be clicked and makes its sound, but it only clears the mark and
  // turns Next off. The stored level and temVal keep the last valid pick.
  ASSERT_TRUE(click(level(7)));
  EXPECT_TRUE(shown("/Selected").empty());
  EXPECT_EQ(getInt("hLevelSelection"), 3);
  EXPECT_EQ(component<LevelManager>(panel_).temVal, 3);
  EXPECT_FALSE(nextOn());
  EXPECT_EQ(plays("Click"), 2u);

  // An open level restores the mark and Next, so the locked pick had no lasting effect.
  ASSERT_TRUE(click(level(5)));
  EXPECT_EQ(shown("/Selected"), std::vector<int>{5});
  EXPECT_TRUE(nextOn());
}

TEST_F(LevelManagerTest, ReopeningRebuildsTheMarksFromTheStoredProgress) {
  prefs_->setInt("hLevelComplete", 20);
  openLevels("hunting", "/Canvas/HuntingLevels");
  EXPECT_TRUE(shown("/Lock").empty());
  EXPECT_EQ(shown("/Star"), range(1, 19)) << "the stars mark the levels done: every one below the highest open";
  ASSERT_TRUE(click("Back"));
  EXPECT_FALSE(active(panel_));
  EXPECT_TRUE(active("/Canvas/ModePanel"));

  // Another save with less progress: the first fifteen locks come back, the scene's later ones do not.
  prefs_->setInt("hLevelComplete", 3);
  // The panel is opened by hand here because openLevels would load the scene anew and hide what
  // the first opening left behind.
  object("/Canvas/ModePanel").setActive(false);
  object(panel_).setActive(true);
  // The first opening had hidden all twenty locks, so 16 to 20 are still hidden now.
  EXPECT_EQ(shown("/Lock"), range(4, 15));
  EXPECT_EQ(shown("/Selected"), std::vector<int>{3});
  EXPECT_EQ(shown("/Star"), range(1, 2));
  EXPECT_EQ(getInt("hLevelSelection"), 3);
}

TEST_F(LevelManagerTest, NextOpensTheLoadingPanelAndTurnsTheMusicDown) {
  openLevels("fun", "/Canvas/FunLevels");
  // The scene starts with the loading panel active; without hiding it the check below would pass
  // even if Next did nothing.
  object("/Canvas/Loading").setActive(false);
  ASSERT_TRUE(click("Next"));
  EXPECT_TRUE(active("/Canvas/Loading"));
  EXPECT_FALSE(active(panel_));
  EXPECT_FLOAT_EQ(component<eng::AudioSource>("/Sound/Music").volume(), 0.1f);
}

TEST_F(LevelManagerTest, TheArrowsOnlyClick) {
  openLevels("hunting", "/Canvas/HuntingLevels");
  // The opening glide takes 2 s and must be over, or the position would change without any help
  // from the arrows.
  seconds(2);
  mixer_->clearPlays();
  const float position = list().horizontalPosition();
  ASSERT_TRUE(click("Right"));
  ASSERT_TRUE(click("Left"));
  frames(5);
  EXPECT_EQ(plays("Click1"), 2u);
  EXPECT_EQ(list().horizontalPosition(), position);
  // No progress is stored, so the panel opened on level 1, and the arrows leave it selected.
  EXPECT_EQ(shown("/Selected"), std::vector<int>{1});
}

}  // namespace
