// Pausing, the touch controls and losing a level, on the shipped gameplay scenes.
#include "ShippedGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "state/Constant.h"

namespace {

constexpr const char* kSwimmer = "/HuntingLevels/HuntLevel01/Swimmer0";

class PauseAndFailTest : public apptest::ShippedGame {
 protected:
  void playLevel(const char* mode, int level) { play(mode, level); }
  eng::Input& input() { return *engine_.system<eng::Input>(); }
  // A key pressed and let go as a person would: held for a few frames.
  void tap(const std::string& key) {
    input().pressKey(key);
    frames(3);
    input().releaseKey(key);
    frames(3);
  }
  // Waits (at most `limit` seconds) until the object is shown.
  bool waitFor(const std::string& path, double limit) {
    for (int i = 0; i < static_cast<int>(limit / kFrame) && !shown(path); ++i) frames(1);
    return shown(path);
  }
  // Through the briefing (and the intro cut scene) into play.
  void startPlaying() {
    ASSERT_TRUE(waitFor("/Canvas/ObjectivePanel/OkButton", 5));
    seconds(1);
    ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
    ASSERT_TRUE(waitFor("/Canvas/MainPanel", 20)) << "the HUD shows once the cut scene is over";
  }
  bool logged(const std::string& line) { return engine_.log().contains(line); }
  eng::Vec3 swimmerAt() { return object(kSwimmer).transform().position(); }
  float musicVolume() { return object("/AudioManager/Music").getComponent<eng::AudioSource>()->volume(); }
};

TEST_F(PauseAndFailTest, EscapePausesTheLevelAndItsMusicAndEscapeAgainResumes) {
  playLevel("hunting", 1);
  startPlaying();
  const eng::Vec3 before = swimmerAt();
  tap("escape");
  ASSERT_TRUE(shown("/Canvas/PausePanel"));
  EXPECT_EQ(engine_.time().timeScale(), 0);
  const eng::Vec3 paused = swimmerAt();
  seconds(2);
  EXPECT_EQ(swimmerAt(), paused) << "the world stands still behind the pause panel";
  EXPECT_NE(paused, before) << "it was moving before";
  EXPECT_EQ(musicVolume(), 0);

  tap("escape");
  EXPECT_FALSE(shown("/Canvas/PausePanel"));
  EXPECT_EQ(engine_.time().timeScale(), 1);
  EXPECT_EQ(musicVolume(), 1);
  seconds(1);
  EXPECT_NE(swimmerAt(), paused);
}

TEST_F(PauseAndFailTest, LosingTheWindowsFocusPausesAndThePadsStartResumes) {
  playLevel("hunting", 1);
  startPlaying();
  engine_.notifyFocus(false);
  frames(2);
  EXPECT_TRUE(shown("/Canvas/PausePanel"));
  EXPECT_EQ(engine_.time().timeScale(), 0);
  engine_.notifyFocus(true);
  tap("pad start");
  EXPECT_FALSE(shown("/Canvas/PausePanel"));
  EXPECT_EQ(engine_.time().timeScale(), 1);
}

TEST_F(PauseAndFailTest, FreeModePausesToo) {
  engine_.scenes().loadNow("FreeMode");
  frames(30);
  tap("escape");
  EXPECT_TRUE(shown("/Canvas/PausePanel"));
  EXPECT_FALSE(shown("/Canvas/MainPanel"));
  EXPECT_EQ(engine_.time().timeScale(), 0);
  tap("escape");
  EXPECT_TRUE(shown("/Canvas/MainPanel"));
  EXPECT_EQ(engine_.time().timeScale(), 1);
}

TEST_F(PauseAndFailTest, TouchControlsStayHiddenUntilAFingerTouches) {
  playLevel("hunting", 13);  // deep sea: every on-screen control is in use
  startPlaying();
  EXPECT_FALSE(shown("/Canvas/MainPanel/Controls/StickArea"));
  EXPECT_FALSE(shown("/Canvas/MainPanel/Controls/SprintButton"));
  input().touched();
  frames(2);
  EXPECT_TRUE(shown("/Canvas/MainPanel/Controls/StickArea"));
  EXPECT_TRUE(shown("/Canvas/MainPanel/Controls/UpDownControls"));
  EXPECT_TRUE(shown("/Canvas/MainPanel/Controls/SprintButton"));
}

// The player's "touch controls: always" setting (a touch screen that is not a phone) shows them from
// the start, before any touch.
TEST_F(PauseAndFailTest, TouchControlsShowFromTheStartWhenThePlayerAsksForThem) {
  prefs_->setInt("TouchControls", 1);
  playLevel("hunting", 13);
  startPlaying();
  EXPECT_TRUE(shown("/Canvas/MainPanel/Controls/StickArea"));
  EXPECT_TRUE(shown("/Canvas/MainPanel/Controls/SprintButton"));
}

TEST_F(PauseAndFailTest, HuntingLevelOneIsLostWhenTheSwimmersEscapeToTheBeach) {
  playLevel("hunting", 1);
  startPlaying();
  ASSERT_TRUE(waitFor("/Canvas/FailPanel", 150)) << "nobody hunts: the swimmers reach the beach";
  EXPECT_TRUE(Constant::isLevelFail);
  EXPECT_TRUE(logged("Level lost: Too many escaped"));
  EXPECT_FALSE(shown("/Canvas/MainPanel")) << "no HUD behind the fail panel";
  EXPECT_TRUE(shown("/Canvas/FailPanel/RestartButton"));
  EXPECT_TRUE(shown("/Canvas/FailPanel/MenuButton"));
}

}  // namespace
