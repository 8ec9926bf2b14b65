/*
 * Checks frame by frame how a briefing text replaces the scene's own label text after a delay of 1
 * s. Each test stores the mode and usually a level in the settings first, then loads the scene,
 * because the text follows from that selection. One frame is 0.02 s of game time, so the delay is
 * 50 frames and every later frame adds one character. The tests also read
 * Constant::CurrentLevelNo, which must agree with the level whose text is typed.
 */
#include <string>

#include "PanelsFixture.h"
#include "state/Constant.h"

namespace {

const std::string kLabel = "/Canvas/ObjectivePanel/Briefing";
// The two accented characters are written as UTF-8 bytes. A hex escape takes in every hex digit
// that follows it, so a letter from a to f placed right after one would change the byte.
const std::string kSceneText = "Swim, shark. \xC2\xA1Ol\xC3\xA9!";

class UITextTypeWriterTest : public PanelsFixture {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    Constant::CurrentLevelNo = 1;
  }
  void selectMode(int hunting, int fun, int free) {
    prefs_->setInt("huntingMode", hunting);
    prefs_->setInt("funMode", fun);
    prefs_->setInt("freeMode", free);
  }
  // Loads the briefing, runs its start frame and the 49 frames before the delay of 1 s is up.
  void openBriefing() {
    load("Briefing");
    frames(1);
    frames(49);
  }
  // Frames until the label stops changing.
  void typeToTheEnd() {
    std::string last;
    // Stops at the first frame that adds nothing, so typing must already be under way: during the
    // delay or at time scale 0 this returns after one frame.
    do {
      last = text(kLabel);
      frames(1);
    } while (text(kLabel) != last);
  }
};

TEST_F(UITextTypeWriterTest, TheBriefingOfTheModeAndLevelIsTypedOneCharacterPerFrame) {
  struct Case {
    const char* what;
    int hunting, fun;
    const char* levelKey;
    int level;
    std::string typed;
    int played = level;  // the level the mission controller plays for that selection
  };
  // The settings persist from row to row. In the row with both modes on, fLevelSelection still
  // holds 1 from the fun 1 row, so reading the wrong table would type a different text.
  const Case cases[] = {
      {"hunting 17, a fish level, shares the beach text", 1, 0, "hLevelSelection", 17, "Eat Peope on beach."},
      {"fun 4 repeats fun 3", 0, 1, "fLevelSelection", 4, "Collect 4 rings."},
      {"hunting 1", 1, 0, "hLevelSelection", 1, "People are swimming towards the beach. Kill them before they escape!"},
      {"hunting 12", 1, 0, "hLevelSelection", 12, "Now blue whale is to much hungry, its time for food."},
      {"fun 1", 0, 1, "fLevelSelection", 1, "Its time to fun, Collect 2 ring"},
      {"hunting is tested before fun", 1, 1, "hLevelSelection", 4, "Destroy 5 boats.."},
      {"fun 11 says its own ring count", 0, 1, "fLevelSelection", 11, "Collect 2 rings."},
      {"fun 20", 0, 1, "fLevelSelection", 20, "Collect 12 rings."},
      {"a selection below the tables types level 1, as played", 1, 0, "hLevelSelection", 0,
       "People are swimming towards the beach. Kill them before they escape!", 1},
      {"a selection above them types level 20", 0, 1, "fLevelSelection", 25, "Collect 12 rings.", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    selectMode(c.hunting, c.fun, 0);
    prefs_->setInt(c.levelKey, c.level);
    openBriefing();
    EXPECT_EQ(Constant::CurrentLevelNo, c.played);
    EXPECT_EQ(text(kLabel), kSceneText) << "nothing before 1 s";
    frames(1);
    EXPECT_EQ(text(kLabel), c.typed.substr(0, 1));
    frames(9);
    EXPECT_EQ(text(kLabel), c.typed.substr(0, 10));
    typeToTheEnd();
    EXPECT_EQ(text(kLabel), c.typed);
  }
}

TEST_F(UITextTypeWriterTest, HuntingLevelOneTakesSixtyEightFrames) {
  selectMode(1, 0, 0);
  prefs_->setInt("hLevelSelection", 1);
  openBriefing();
  // The text has 68 characters and the delay is already over, so 67 frames leave exactly the last
  // one untyped.
  frames(67);
  EXPECT_EQ(text(kLabel).size(), 67u);
  frames(1);
  EXPECT_EQ(text(kLabel).size(), 68u);
}

TEST_F(UITextTypeWriterTest, FreeModeAndNoModeLeaveTheLabelAlone) {
  for (int free : {1, 0}) {
    SCOPED_TRACE(free);
    selectMode(0, 0, free);
    // 7 differs from the 1 written in SetUp, so a level number written by the scene would show.
    Constant::CurrentLevelNo = 7;
    load("Briefing");
    seconds(3);
    EXPECT_EQ(text(kLabel), kSceneText);
    EXPECT_EQ(Constant::CurrentLevelNo, 7);
  }
}

TEST_F(UITextTypeWriterTest, TypingStopsWhileTheGameIsFrozen) {
  selectMode(1, 0, 0);
  prefs_->setInt("hLevelSelection", 2);
  openBriefing();
  frames(3);
  ASSERT_EQ(text(kLabel), "Eat");
  engine_->time().setTimeScale(0);
  frames(20);
  EXPECT_EQ(text(kLabel), "Eat");
  engine_->time().setTimeScale(1);
  typeToTheEnd();
  EXPECT_EQ(text(kLabel), "Eat 4 People.");
}

}  // namespace
