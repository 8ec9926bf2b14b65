// The end of a level: victory timeline, score tally, cash, unlock, rate-us, failure and the panels.
#include "GamePlayFixture.h"

namespace gameplaytest {
namespace {

// Game time is kept in whole ticks, so the timings come out exact.
constexpr double kExact = 1e-9;

// Adds helpers that measure when things happen after a win. They work in whole frames, so a
// returned time is that of the frame after which the state was first seen.
class LevelEnd : public GamePlayFixture {
 protected:
  // Frames until the path is active in the hierarchy; the time it happened, or -1.
  double untilActive(const std::string& path, double limit = 15) {
    // 15 s at 0.02 s a frame is 750 frames. Rounding matters because the floating-point quotient
    // may fall just under a whole number, and truncation would then lose a frame. The frame runs
    // before the check, so a path that is already active is reported one frame late.
    for (int i = 0; i < std::lround(limit / kFrame); ++i) {
      frames(1);
      if (active(path)) return now();
    }
    // A timeout gives a time before any win, so the caller's comparison fails instead of the test
    // hanging.
    return -1;
  }
  // Wins the loaded level and returns the time of the frame that saw it.
  double win() {
    // Setting the counters does nothing by itself; the controller compares them with the targets
    // during the next frame, which is why a frame must run before the flag is read.
    reachAllTargets();
    frames(1);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function returning double.
    EXPECT_TRUE(Constant::isGameOver);
    return now();
  }
  // An empty slot and an id missing from the network's list both read as not visible. A test that
  // expects false should therefore first see true, or it would pass with no banner at all.
  bool bannerVisible(const std::optional<eng::BannerView>& slot) const {
    for (const auto& b : ads_->banners())
      if (slot && b.id == slot->id()) return b.visible;
    return false;
  }
};

TEST_F(LevelEnd, VictoryBannerTwoSecondsAfterTheWinAndTheNewSharkPanelFiveSecondsLater) {
  play(Mode::Hunting, 1);
  controller().mainPanel->setActive(true);  // as the intro cut scene does at its end
  controller().OKButton();
  object("/Sound/Music").setActive(true);
  double won = win();

  EXPECT_FALSE(active("/Canvas/MainPanel"));
  EXPECT_FALSE(active("/Canvas/Controls"));
  EXPECT_TRUE(active("/Canvas/Joystick")) << "only UIImage entry 1 is hidden";
  // Comparing the whole list checks two things at once: the shark was stopped exactly once, and in
  // the very frame that saw the win.
  EXPECT_EQ(component<InputControlDouble>("/Shark").stops, std::vector<double>{won});

  double banner = untilActive("/Canvas/VictoryPanel");
  EXPECT_NEAR(banner - won, 2.0, kExact);
  EXPECT_FALSE(active("/Sound/Music"));
  // Fatal on purpose: the next line reads element 0, which must exist.
  ASSERT_EQ(component<LevelControllerDouble>("/Levels").hides.size(), 1u);
  EXPECT_NEAR(component<LevelControllerDouble>("/Levels").hides[0] - won, 2.0, kExact);
  EXPECT_TRUE(object("/Canvas/VictoryPanel/Banner/Decorations/StarLeft").activeSelf());

  auto& panel = component<NewSharkUnlockDouble>("/Canvas/NewSharkPanel");
  ASSERT_TRUE(runUntil([&] { return !panel.createdAt.empty(); }));
  // Two seconds to the banner plus five more make seven. The double records its time on its first
  // activation.
  EXPECT_NEAR(panel.createdAt[0] - won, 7.0, kExact);
  // activeSelf is needed here: the double has already switched off the whole victory panel, so the
  // hierarchy check would be false for the ribbon and title as well and could not tell them from
  // the stars.
  EXPECT_FALSE(object("/Canvas/VictoryPanel/Banner/Decorations/StarLeft").activeSelf());
  EXPECT_FALSE(object("/Canvas/VictoryPanel/Banner/Decorations/StarRight").activeSelf());
  EXPECT_TRUE(object("/Canvas/VictoryPanel/Banner/Decorations/Ribbon").activeSelf());
  EXPECT_TRUE(object("/Canvas/VictoryPanel/Banner/Title").activeSelf());
  EXPECT_TRUE(active("/Canvas/CompletePanel")) << "the panel closed at once and level 1 has no rate-us prompt";
}

// Samples the three running scores around each frame and keeps the non-zero differences, which
// gives both the step size and the number of steps. The displayed numbers may overshoot, while the
// cash must grow by the exact sum.
TEST_F(LevelEnd, TallyCountsUpPerFrameAndCreditsExactlyTheTotal) {
  struct Row {
    Mode mode;
    int level;
    int levelScore;
    int levelFrames;
  };
  // Level score rises by 10 a frame, so 300 takes 30 frames and 1200 takes 120. The two rows
  // differ in length to show that the moment of the credit does not depend on it.
  for (Row r : {Row{Mode::Hunting, 1, 300, 30}, Row{Mode::Fun, 10, 1200, 120}}) {
    SCOPED_TRACE(r.level);
    // Set again for each row, since the first row's credit is still in the store and the loop
    // below detects the credit as a change from 1000.
    prefs_->setInt("cash", 1000);
    play(r.mode, r.level);
    double won = win();
    double opened = untilActive("/Canvas/CompletePanel");
    EXPECT_NEAR(opened - won, 7.0, kExact);

    GamePlayController& c = controller();
    std::vector<int> steps1, steps2, steps3;
    double credited = -1;
    // 300 frames are 6 s, well past the longest count of 120 frames, so an extra step after the
    // end would also be caught.
    for (int i = 0; i < 300; ++i) {
      int s1 = c.currentScore1, s2 = c.currentScore2, s3 = c.currentScore3;
      frames(1);
      if (c.currentScore1 != s1) steps1.push_back(c.currentScore1 - s1);
      if (c.currentScore2 != s2) steps2.push_back(c.currentScore2 - s2);
      if (c.currentScore3 != s3) steps3.push_back(c.currentScore3 - s3);
      // The negative start value makes this keep the first change only.
      if (credited < 0 && prefs_->getInt("cash") != 1000) credited = now();
    }
    EXPECT_EQ(c.levelScoreCounter, r.levelScore);
    EXPECT_EQ(steps1, std::vector<int>(r.levelFrames, 10));
    EXPECT_EQ(text("/Canvas/CompletePanel/LevelScore").text(), std::to_string(r.levelScore));

    EXPECT_GE(c.damageScoreCounter, 1);
    EXPECT_LE(c.damageScoreCounter, 49);
    // The damage score lies between 1 and 49 and is counted in steps of 50, so one step passes it
    // and the label stops at 50 whatever the real value is.
    EXPECT_EQ(steps2, std::vector<int>{50});
    EXPECT_EQ(text("/Canvas/CompletePanel/DamageScore").text(), "50");

    int total = r.levelScore + c.damageScoreCounter;
    EXPECT_EQ(c.totalScoreCounter, total);
    // Rounds up to a multiple of 70, the step of the total. With a level score of 300 and damage
    // of 20, the total is 320: (320 + 69) / 70 is 5 in integer division, so five steps end at a
    // shown 350.
    int shownTotal = (total + 69) / 70 * 70;
    EXPECT_EQ(steps3, std::vector<int>(shownTotal / 70, 70));
    EXPECT_EQ(text("/Canvas/CompletePanel/TotalScore").text(), std::to_string(shownTotal));

    // The true total is credited, not the rounded one on the label: in the example above 320 and
    // not 350.
    EXPECT_EQ(prefs_->getInt("cash"), 1000 + total);
    // The same 2.1 s holds for both rows. In the Fun row that is 105 frames, before the 120 frames
    // of the level score have run out, so the credit does not wait for the count.
    EXPECT_NEAR(credited - opened, 2.1, kExact);
    EXPECT_TRUE(engine_->log().contains("tCash==" + std::to_string(1000 + total)));
    EXPECT_TRUE(outcome_->levelWon());
  }
}

// A win raises the unlocked level when the level played equals it, and stops at ten. Replaying a
// lower level changes nothing.
TEST_F(LevelEnd, CompletingTheHighestUnlockedLevelUnlocksOneMoreUpToTen) {
  struct Row {
    Mode mode;
    int selected;
    int unlocked;
    int unlockedAfter;
  };
  const Row rows[] = {
      {Mode::Hunting, 4, 4, 5},                               // C = S
      {Mode::Hunting, 9, 9, 10},                              // the tenth level is the last one play unlocks
      {Mode::Hunting, 10, 10, 10}, {Mode::Hunting, 2, 5, 5},  // C != S: nothing changes
      {Mode::Fun, 3, 3, 4},        {Mode::Fun, 7, 2, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE((r.mode == Mode::Hunting ? "hunting " : "fun ") + std::to_string(r.selected) + " of " +
                 std::to_string(r.unlocked));
    const char* completeKey = r.mode == Mode::Hunting ? "hLevelComplete" : "fLevelComplete";
    const char* otherKey = r.mode == Mode::Hunting ? "fLevelComplete" : "hLevelComplete";
    const char* selectionKey = r.mode == Mode::Hunting ? "hLevelSelection" : "fLevelSelection";
    // Levels 3 and 9 would otherwise stop at the rate-us dialog, and the tally that ends the wait
    // below would not start.
    prefs_->setString("RateUs", "yes");
    prefs_->setInt(completeKey, r.unlocked);
    // A marker value: it must still be 3 afterwards, which shows that the two modes keep separate
    // progress.
    prefs_->setInt(otherKey, 3);
    play(r.mode, r.selected);
    win();
    // The outcome turns to won when the tally is credited, so the unlock is expected to be stored
    // by then.
    ASSERT_TRUE(runUntil([&] { return outcome_->levelWon(); }));
    EXPECT_EQ(prefs_->getInt(completeKey), r.unlockedAfter);
    EXPECT_EQ(controller().Clevel, r.unlockedAfter);
    EXPECT_EQ(controller().Slevel, r.selected);
    EXPECT_EQ(prefs_->getInt(selectionKey), r.selected);
    EXPECT_EQ(prefs_->getInt(otherKey), 3);
  }
}

TEST_F(LevelEnd, WithoutAModeTheTallyIsCreditedAndNoLevelKeyIsTouched) {
  play(Mode::None, 0);
  // Markers set after the first frame. With no mode there is no level to store, so both must come
  // through the level end unchanged.
  controller().Slevel = 6;
  controller().Clevel = 4;
  ASSERT_TRUE(runUntil([&] { return outcome_->levelWon(); }));
  EXPECT_EQ(controller().totalScoreCounter, controller().damageScoreCounter) << "no targets: level score 0";
  // The store starts without a cash key, and the credit counts from 100 in that case.
  EXPECT_EQ(prefs_->getInt("cash"), 100 + controller().totalScoreCounter);
  // Checks that the keys are absent rather than zero, so even writing a default value would fail.
  for (const char* key : {"hLevelSelection", "hLevelComplete", "fLevelSelection", "fLevelComplete"})
    EXPECT_FALSE(prefs_->has(key)) << key;
  EXPECT_EQ(controller().Slevel, 6);
  EXPECT_EQ(controller().Clevel, 4);
}

TEST_F(LevelEnd, RateUsIsOfferedOnEveryThirdLevelUntilThePlayerHasRated) {
  struct Row {
    int level;
    const char* rated;  // nullptr: the key is missing
    bool dialog;
  };
  // The order matters: the store lives through the whole test and each later row writes the key,
  // so the missing case can be tried only before them.
  std::vector<Row> rows{{3, nullptr, true}};  // first, while the store has no "RateUs" yet
  for (int level : {3, 6, 9, 12, 15, 18}) {
    rows.push_back({level, "no", true});
    rows.push_back({level, "yes", false});
  }
  rows.push_back({4, "no", false});
  rows.push_back({10, "no", false});
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " " + (r.rated ? r.rated : "(missing)"));
    if (r.rated)
      prefs_->setString("RateUs", r.rated);
    else
      ASSERT_FALSE(prefs_->has("RateUs"));
    play(Mode::Hunting, r.level);
    // Goes straight to the rate-us step, which spares each row the seven seconds of the victory
    // timeline.
    controller().OnRateUsPaneCalling();  // as the new-shark panel does when it closes
    frames(1);
    EXPECT_TRUE(nativeBannerVisible());
    EXPECT_EQ(active("/Canvas/RateDialog"), r.dialog);
    // Exactly one of the two is open: the dialog holds the complete panel back until it is
    // answered.
    EXPECT_EQ(active("/Canvas/CompletePanel"), !r.dialog);
    if (r.dialog) {
      controller().OnCompleteFun();  // each of the dialog's buttons ends so
      EXPECT_TRUE(active("/Canvas/CompletePanel"));
    }
  }
}

TEST_F(LevelEnd, FailingTwiceShowsOneInterstitialAndKeepsTheFailPanelOpen) {
  play(Mode::Hunting, 2);
  controller().OnFail();
  frames(1);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_TRUE(active("/Canvas/FailPanel"));
  EXPECT_FALSE(active("/Helicopter"));
  EXPECT_TRUE(nativeBannerVisible());

  // Closing the first ad and waiting a second lets the next one load. Without that, the second
  // failure could show nothing simply for want of an ad.
  ads_->close();
  seconds(1);
  ASSERT_TRUE(_AdsManager::_interstitial0) << "a new interstitial is ready, so a second show would be seen";
  controller().OnFail();
  seconds(1);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_TRUE(active("/Canvas/FailPanel"));
}

TEST_F(LevelEnd, CompletingTwiceShowsThePanelAgainButPlaysAndCreditsOnce) {
  play(Mode::Hunting, 1);
  reachAllTargets();
  // Called directly, so the panel opens without waiting for the victory timeline. The second call
  // comes before a frame has run, the tightest repeat possible.
  controller().OnCompleteFun();
  controller().OnCompleteFun();
  seconds(3);
  // Hidden by hand so that the next call has to open it again; otherwise the check below could
  // pass on the first showing.
  controller().gCompletePanel->setActive(false);
  controller().OnCompleteFun();
  seconds(3);
  EXPECT_TRUE(active("/Canvas/CompletePanel"));
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_EQ(mixer_->playCount("complete"), 1u);
  // Had the later calls credited again, the cash would be higher than the starting 100 plus one
  // total.
  EXPECT_EQ(prefs_->getInt("cash"), 100 + controller().totalScoreCounter);
}

TEST_F(LevelEnd, PauseKeepsTheTimeScaleAndOnlyResumeSetsItToOne) {
  play(Mode::Hunting, 2);
  // Half speed differs from both a frozen 0 and a normal 1, so the test can tell keeping the scale
  // from setting it. Resume does not bring back the 0.5 but sets 1.
  engine_->time().setTimeScale(0.5);
  frames(1);
  auto& music = component<eng::AudioSource>("/Sound/Music");
  // Drops what was played during the load, so the two clicks counted at the end are those of Pause
  // and Resume.
  mixer_->clearPlays();

  ASSERT_TRUE(ui_->click("Pause"));
  frames(2);
  EXPECT_DOUBLE_EQ(engine_->time().timeScale(), 0.5);
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  EXPECT_FALSE(active("/Canvas/Controls"));
  EXPECT_FALSE(active("/Helicopter"));
  EXPECT_FLOAT_EQ(music.volume(), 0);
  EXPECT_TRUE(nativeBannerVisible());

  ASSERT_TRUE(ui_->click("Resume"));
  EXPECT_DOUBLE_EQ(engine_->time().timeScale(), 1);
  EXPECT_FALSE(active("/Canvas/PausePanel"));
  EXPECT_TRUE(active("/Canvas/Controls"));
  EXPECT_FLOAT_EQ(music.volume(), 1);
  EXPECT_FALSE(nativeBannerVisible());
  EXPECT_EQ(mixer_->playCount("click"), 2u);
}

TEST_F(LevelEnd, RestartShowsTheLoaderForTheSameLevel) {
  play(Mode::Hunting, 6);
  ASSERT_TRUE(ui_->click("Pause"));
  ASSERT_TRUE(ui_->click("Restart"));
  EXPECT_TRUE(active("/Canvas/Loading"));
  EXPECT_FALSE(active("/Canvas/PausePanel"));
  // Leaving by Restart must bring the sound back as Resume does, because the pause before it has
  // muted the audio.
  EXPECT_FLOAT_EQ(component<eng::AudioSource>("/Sound/Effects").volume(), 1);
  EXPECT_FALSE(nativeBannerVisible());
  EXPECT_EQ(prefs_->getInt("hLevelSelection"), 6);
  // The loader stays up until it is told to go, so the test ends it by hand.
  controller().hideLoading();
  EXPECT_FALSE(active("/Canvas/Loading"));
}

TEST_F(LevelEnd, NextLevelSelectsTheFollowingLevelOfTheModeAndAsksForTheLevelPanel) {
  struct Row {
    Mode mode;
    int level;
    const char* written;
    const char* untouched;
  };
  for (Row r : {Row{Mode::Hunting, 7, "hLevelSelection", "fLevelSelection"},
                Row{Mode::Fun, 4, "fLevelSelection", "hLevelSelection"}}) {
    SCOPED_TRACE(r.written);
    // A marker in the other mode's key, which must still be 2 after the click.
    prefs_->setInt(r.untouched, 2);
    prefs_->setString("RateUs", "yes");
    play(r.mode, r.level);
    controller().OnCompleteFun();
    // Frozen on purpose, so that the scale of 1 seen after the click can only come from the
    // button.
    engine_->time().setTimeScale(0);
    frames(1);
    ASSERT_TRUE(ui_->click("Next"));
    // Level 7 gives 8 and level 4 gives 5, in the store and in the controller's own field alike.
    EXPECT_EQ(prefs_->getInt(r.written), r.level + 1);
    EXPECT_EQ(controller().Slevel, r.level + 1);
    EXPECT_EQ(prefs_->getInt(r.untouched), 2);
    EXPECT_TRUE(Constant::isMoveToLevelSelection);
    EXPECT_TRUE(active("/Canvas/Loading"));
    EXPECT_DOUBLE_EQ(engine_->time().timeScale(), 1);
  }
}

TEST_F(LevelEnd, MainMenuShowsAnInterstitialHidesTheBannersAndLoadsTheMenu) {
  play(Mode::Hunting, 2);
  _AdsManager::ShowBannerCenter();
  ASSERT_TRUE(ui_->click("Pause"));
  // Seen visible first, so that the false after the click means it was hidden and not that it was
  // missing.
  ASSERT_TRUE(bannerVisible(_AdsManager::_bannerCenter0));
  ASSERT_TRUE(ui_->click("Menu"));
  EXPECT_FALSE(bannerVisible(_AdsManager::_bannerCenter0));
  EXPECT_FALSE(nativeBannerVisible());
  // Read before the next frame, while the gameplay scene and its audio source still exist.
  EXPECT_FLOAT_EQ(component<eng::AudioSource>("/Sound/Music").volume(), 1);
  frames(1);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_EQ(engine_->activeScene()->name(), "MainMenu");
  // The reference turns false once the controller has gone with its scene.
  EXPECT_FALSE(GamePlayController::Instance);
}

}  // namespace
}  // namespace gameplaytest
