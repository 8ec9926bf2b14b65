/*
 * Runs the loading panels and scene-change buttons of the fixture scenes in a headless engine and
 * checks when and where each one switches. A test loads a scene, opens a panel or clicks a button,
 * steps time in frames, then reads the bar, the label and the active scene's name. Where the game
 * mode decides the target, it is stored before the panel opens. Cases of one test share an engine,
 * so settings carry over between loads.
 */
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "menus/Loading.h"
#include "menus/LoadingScreen1.h"
#include "menus/LoadingScreen2.h"

namespace loadingtest {
namespace {

class LoadingTest : public LoadingFixture {
 protected:
  // Writes all three flags, so the mode of an earlier case is cleared; a name that matches none,
  // such as "", leaves no mode selected.
  void selectMode(const std::string& mode) {
    prefs_->setInt("huntingMode", mode == "hunting");
    prefs_->setInt("funMode", mode == "fun");
    prefs_->setInt("freeMode", mode == "free");
  }
  float fill(const std::string& path) const { return component<eng::Image>(path).fillAmount(); }
};

// ---- Loading: 10 % a second, activation from 60 % ----

TEST_F(LoadingTest, LoadingFillsTenPercentASecondAndSwitchesToTheModesSceneFromSixty) {
  struct Case {
    const char* mode;
    const char* target;
  };
  for (const Case& c : {Case{"hunting", "Level1"}, Case{"fun", "Level1"}, Case{"free", "FreeMode"}}) {
    SCOPED_TRACE(c.mode);
    selectMode(c.mode);
    load("MainMenu");
    show("/Canvas/LoadingPanel");
    EXPECT_FLOAT_EQ(fill("/Canvas/LoadingPanel/Bar"), 0.1f) << "10 % at once";
    Loading& loading = component<Loading>("/Canvas/LoadingPanel");
    EXPECT_EQ(loading.sceneName, c.target);
    seconds(1);
    EXPECT_FLOAT_EQ(fill("/Canvas/LoadingPanel/Bar"), 0.2f);
    // The bar moves in whole-second steps: 10 % at once, 20 % at 1 s, 50 % at 4 s. At 4.5 s it
    // still reads 50 %, where a smooth fill would read 55 %.
    seconds(3.5);
    EXPECT_FLOAT_EQ(fill("/Canvas/LoadingPanel/Bar"), 0.5f);
    ASSERT_TRUE(loading.async);
    EXPECT_FLOAT_EQ(loading.async->progress(), 0.9f) << "loaded, held back";
    EXPECT_FALSE(loading.async->allowActivation);
    EXPECT_EQ(scene(), "MainMenu");
    const int more = framesUntilLeaving("MainMenu", 60);
    ASSERT_GT(more, 0);
    EXPECT_NEAR(4.5 + more * kFrame, 5.0, 0.05) << "the switch comes as the bar reaches 60 %";
    EXPECT_EQ(scene(), c.target);
  }
}

TEST_F(LoadingTest, LoadingWithNoModeDoesNothing) {
  selectMode("");
  load("MainMenu");
  show("/Canvas/LoadingPanel");
  // Well past the 5 s at which a panel with a mode switches, so a load begun by mistake would have
  // shown.
  seconds(12);
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_FALSE(component<Loading>("/Canvas/LoadingPanel").async);
  EXPECT_FLOAT_EQ(fill("/Canvas/LoadingPanel/Bar"), 1) << "the bar keeps what the scene gave it";
}

TEST_F(LoadingTest, ActivateSceneLetsTheLoadSwitchBeforeSixty) {
  selectMode("hunting");
  load("MainMenu");
  show("/Canvas/LoadingPanel");
  // The bar stands at 20 % here, four seconds short of 60 %, so a switch within the next five
  // frames can come only from ActivateScene.
  seconds(1);
  component<Loading>("/Canvas/LoadingPanel").ActivateScene();
  EXPECT_GT(framesUntilLeaving("MainMenu", 5), 0);
  EXPECT_EQ(scene(), "Level1");
}

// ---- LoadingScreen1: a timed fill, then its target at once ----

TEST_F(LoadingTest, TimedPanelCountsToOneHundredInDNumberSecondsThenLoadsItsTarget) {
  load("MainMenu");
  engine_->time().setTimeScale(0);  // the panel runs the game clock again
  show("/Canvas/TimedPanel");
  EXPECT_EQ(text("/Canvas/TimedPanel/Counter"), "Loading 0 %");
  EXPECT_FLOAT_EQ(fill("/Canvas/TimedPanel/Fill"), 0);
  EXPECT_TRUE(nativeBannerVisible());
  // Half of the panel's four seconds; had the clock stayed stopped, the label would still read 0
  // %.
  seconds(2);
  EXPECT_EQ(text("/Canvas/TimedPanel/Counter"), "Loading 50 %");
  EXPECT_NEAR(fill("/Canvas/TimedPanel/Fill"), 0.5f, 0.01f) << "the bar shows what its label says";
  seconds(1.9);
  EXPECT_EQ(scene(), "MainMenu");
  const int more = framesUntilLeaving("MainMenu", 20);
  ASSERT_GT(more, 0);
  EXPECT_NEAR(3.9 + more * kFrame, 4.0, 0.05);
  EXPECT_EQ(scene(), "SharkSelection") << "the target the scene set";
  EXPECT_FALSE(nativeBannerVisible());
}

TEST_F(LoadingTest, TimedPanelShowsFullAndLoadsOnceAtTheEnd) {
  load("MainMenu");
  LoadingScreen1& panel = component<LoadingScreen1>("/Canvas/TimedPanel");
  panel.levelName = "NotAScene";  // the switch never happens, so the panel can be watched
  show("/Canvas/TimedPanel");
  engine_->log().clearCapture();
  seconds(5);
  EXPECT_EQ(text("/Canvas/TimedPanel/Counter"), "Loading 100 %");
  EXPECT_FLOAT_EQ(fill("/Canvas/TimedPanel/Fill"), 1);
  size_t asked = 0;
  // A refused load logs this line once per request, and a match adds 1, so the sum is the number
  // of requests made.
  for (const auto& line : engine_->log().captured()) asked += line.text == "Scene 'NotAScene' is not in the build list";
  EXPECT_EQ(asked, 1u) << "the load is asked for once, not every frame";
}

TEST_F(LoadingTest, TimedPanelRoundsItsPercentHalvesToEven) {
  load("MainMenu");
  // A quarter-second frame now adds 0.25 / 2 = 0.125, which a float holds exactly, so the halves
  // are true ties: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62.
  component<LoadingScreen1>("/Canvas/TimedPanel").dNumber = 2;
  show("/Canvas/TimedPanel");
  // Quarter-second frames fill exactly an eighth: 12.5 %, 25 %, 37.5 %, ...
  const char* expected[] = {"Loading 12 %", "Loading 25 %", "Loading 38 %", "Loading 50 %", "Loading 62 %"};
  for (const char* shown : expected) {
    frames(1, 0.25);
    EXPECT_EQ(text("/Canvas/TimedPanel/Counter"), shown);
  }
}

TEST_F(LoadingTest, TimedPanelOnLevelSelectionLeadsToTheSelectedModesScene) {
  struct Case {
    const char* mode;
    const char* target;
  };
  for (const Case& c :
       {Case{"free", "FreeMode"}, Case{"hunting", "Level1"}, Case{"fun", "Level1"}, Case{"", "SharkSelection"}}) {
    SCOPED_TRACE(c.mode);
    selectMode(c.mode);
    load("LevelSelection");
    show("/Canvas/LoadingPanel");
    ASSERT_GT(framesUntilLeaving("LevelSelection", 80), 0);
    EXPECT_EQ(scene(), c.target);
  }
}

// ---- LoadingScreen2: 200 frames, then an interstitial and "Level1" ----

TEST_F(LoadingTest, SliderPanelLoadsLevel1After200FramesWithOneInterstitialFirst) {
  load("MainMenu");
  show("/Canvas/SliderPanel");
  EXPECT_TRUE(nativeBannerVisible());
  // Each frame adds half a unit: 199 x 0.5 = 99.5, one step short of the end. The label already
  // reads 100, so it is no sign that the panel has finished.
  frames(199);
  EXPECT_FLOAT_EQ(component<eng::Slider>("/Canvas/SliderPanel/Slider").value(), 99.5f);
  EXPECT_EQ(text("/Canvas/SliderPanel/Percent"), "100") << "99.5 rounds to the even 100";
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 0u);
  EXPECT_EQ(scene(), "MainMenu");
  frames(1);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_EQ(scene(), "Level1");
}

TEST_F(LoadingTest, SliderPanelTurnsItsCircleOnRealTimeUnlessToldOtherwise) {
  load("MainMenu");
  engine_->time().setTimeScale(0.5);
  show("/Canvas/SliderPanel");
  // Run before the angle is read, so the turn measured covers exactly five frames. It still counts
  // for the slider: 6 x 0.5 = 3.
  frames(1);
  eng::Transform& circle = object("/Canvas/SliderPanel/Circle").transform();
  const float before = circle.localEulerAngles().z;
  frames(5);
  EXPECT_NEAR(eng::deltaAngle(before, circle.localEulerAngles().z), -5 * kFrame * 300, 0.01) << "unscaled";
  EXPECT_EQ(text("/Canvas/SliderPanel/Percent"), "3");

  // The flag takes effect on a running panel; at time scale 0.5 the same five frames then give
  // half the turn.
  component<LoadingScreen2>("/Canvas/SliderPanel").useTimeScale = true;
  const float scaledBefore = circle.localEulerAngles().z;
  frames(5);
  EXPECT_NEAR(eng::deltaAngle(scaledBefore, circle.localEulerAngles().z), -5 * kFrame * 0.5 * 300, 0.01);
}

// ---- LoadLevelOnClick, SceneSwitcher ----

TEST_F(LoadingTest, LoadLevelOnClickOpensItsPanelAndItsLoadingBarLoadsInTheBackground) {
  load("MainMenu");
  ASSERT_TRUE(click("/Canvas/Continue"));
  EXPECT_TRUE(active("/Canvas/BarPanel"));
  EXPECT_TRUE(component<eng::LoadingBar>("/Canvas/Continue").isLoading()) << "the message reached the bar";
  // No frame has run since the click, so the panel opened and the load started within the click
  // itself.
  EXPECT_FLOAT_EQ(fill("/Canvas/BarPanel/Fill"), 0);
  ASSERT_GT(framesUntilLeaving("MainMenu", 10), 0);
  EXPECT_EQ(scene(), "LevelSelection");
}

TEST_F(LoadingTest, SceneSwitcherLoadsTheSceneItsButtonNames) {
  load("MainMenu");
  ASSERT_TRUE(click("/Canvas/Back"));
  EXPECT_EQ(scene(), "MainMenu") << "at the end of the frame";
  frames(1);
  EXPECT_EQ(scene(), "SharkSelection");
}

// ---- ObjectActive and the level just finished ----

TEST_F(LoadingTest, ObjectActiveOpensTheLevelListOnceAfterNextLevel) {
  // Set before the load, because the scene reads and clears it as it opens. The flag is static and
  // outlives scenes: left true, it would open the level list on the second load too.
  Constant::isMoveToLevelSelection = true;
  load("LevelSelection");
  EXPECT_FALSE(active("/Canvas/ModePanel"));
  EXPECT_TRUE(active("/Canvas/LevelPanel"));
  EXPECT_FALSE(Constant::isMoveToLevelSelection) << "read once";
  EXPECT_FALSE(nativeBannerVisible());

  load("LevelSelection");
  EXPECT_TRUE(active("/Canvas/ModePanel"));
  EXPECT_FALSE(active("/Canvas/LevelPanel"));
}

TEST_F(LoadingTest, NextLevelOnTheCompletePanelLeadsToTheLevelList) {
  selectMode("hunting");
  prefs_->setInt("hLevelSelection", 7);
  load("Level1");
  frames(1);
  show("/Canvas/CompletePanel");
  // The click stores the following level, 7 to 8, and raises the flag at once; the scene changes
  // some frames later, and the new scene uses the flag to choose its panel.
  ASSERT_TRUE(click("/Canvas/CompletePanel/Next"));
  EXPECT_TRUE(Constant::isMoveToLevelSelection);
  EXPECT_EQ(getInt("hLevelSelection"), 8);
  ASSERT_GT(framesUntilLeaving("Level1", 80), 0);
  EXPECT_EQ(scene(), "LevelSelection");
  EXPECT_TRUE(active("/Canvas/LevelPanel"));
  EXPECT_FALSE(active("/Canvas/ModePanel"));
  EXPECT_FALSE(Constant::isMoveToLevelSelection);
}

}  // namespace
}  // namespace loadingtest
