// Level start, the objective labels of the HUD, the completion test and the start of play.
#include <array>

#include "GamePlayFixture.h"

namespace gameplaytest {
namespace {

using RulesTest = GamePlayFixture;

// The labels' colour in the scene file. It is neither the red nor the green the controller uses,
// so a label it left alone can be recognised.
const eng::Color kSceneColour{0, 0, 1, 1};
// Same order as targets() below: people, birds, rings, boats, fish. The slot numbers in the tests
// index into this list.
const char* const kLabels[] = {"/Canvas/MainPanel/People", "/Canvas/MainPanel/Birds", "/Canvas/MainPanel/Rings",
                               "/Canvas/MainPanel/Boats", "/Canvas/MainPanel/Fish"};

std::array<int, 5> targets() {
  return {Constant::totalHunmanKill, Constant::totalBirdsKill, Constant::totalRingCount, Constant::totalBoatDestoy,
          Constant::totalFishesEat};
}

// Each row loads the scene anew, so what is checked comes from that level's start and not from the
// row before. Next is hidden on level 20 of both modes, as no level follows it.
TEST_F(RulesTest, LevelStartTakesTheTargetsAndTheSceneStateFromTheSelectedLevel) {
  struct Row {
    Mode mode;
    int level;
    std::array<int, 5> targets;
    bool nextShown;
    bool surfaceShown;  // the scene has it off
  };
  const Row rows[] = {
      {Mode::Hunting, 1, {3, 0, 0, 0, 0}, true, true},  {Mode::Hunting, 7, {0, 0, 0, 0, 30}, true, false},
      {Mode::Hunting, 8, {4, 0, 0, 3, 0}, true, true},  {Mode::Hunting, 11, {0, 0, 8, 0, 0}, true, true},
      {Mode::Hunting, 19, {5, 5, 0, 5, 0}, true, true}, {Mode::Hunting, 20, {7, 6, 0, 5, 0}, false, true},
      {Mode::Fun, 3, {0, 0, 4, 0, 0}, true, false},     {Mode::Fun, 10, {0, 0, 12, 0, 0}, true, false},
      {Mode::Fun, 20, {0, 0, 12, 0, 0}, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE((r.mode == Mode::Hunting ? "hunting " : "fun ") + std::to_string(r.level));
    play(r.mode, r.level);
    EXPECT_EQ(targets(), r.targets);
    EXPECT_EQ(Constant::CurrentLevelNo, r.level);
    EXPECT_EQ(controller().tempLevelNo, r.level);
    EXPECT_EQ(object("/Canvas/CompletePanel/Next").activeSelf(), r.nextShown);
    EXPECT_EQ(active("/SurfaceParticle"), r.surfaceShown);
    EXPECT_FALSE(active("/Canvas/MainPanel"));
  }
}

// The stored selection is brought into 1 to 20 before it is used: 0 and -3 play level 1, and 21
// plays level 20.
TEST_F(RulesTest, ASelectionOutsideTheTablesPlaysTheNearestLevel) {
  struct Row {
    Mode mode;
    int stored;
    int played;
  };
  // Fun selection 0 is the first-run value; 21 is what the next-level button writes after level 20.
  for (Row r : {Row{Mode::Fun, 0, 1}, Row{Mode::Hunting, 21, 20}, Row{Mode::Hunting, -3, 1}}) {
    SCOPED_TRACE(r.stored);
    play(r.mode, r.stored);
    EXPECT_EQ(Constant::CurrentLevelNo, r.played);
    // Tables start at 0, hence the minus one. Rings and fish are written as 0 for Hunting, which
    // fits levels 1 and 20 but would not fit level 7 with its 30 fish or level 11 with its 8
    // rings.
    EXPECT_EQ(targets(), (r.mode == Mode::Fun
                              ? std::array<int, 5>{0, 0, Constant::ringArr1[r.played - 1], 0, 0}
                              : std::array<int, 5>{Constant::enemyArr[r.played - 1], Constant::birdArr[r.played - 1], 0,
                                                   Constant::boatArr[r.played - 1], 0}));
  }
}

TEST_F(RulesTest, HuntingLevel11ShowsRingsInRedUntilTheEighthRingWins) {
  play(Mode::Hunting, 11);
  // Slots without a target read 0/0 and keep the scene's colour, although 0 of 0 counts as reached
  // for the completion test.
  for (int slot : {0, 1, 3, 4}) {
    EXPECT_EQ(text(kLabels[slot]).text(), "0/0") << slot;
    EXPECT_EQ(text(kLabels[slot]).color(), kSceneColour) << slot;
  }
  EXPECT_EQ(text(kLabels[2]).text(), "0/8");
  EXPECT_EQ(text(kLabels[2]).color(), eng::Color::red);

  // One short of the target: the label must still be red and the level still open, which pins the
  // change to the eighth ring.
  Constant::currentRingCount = 7;
  frames(1);
  EXPECT_EQ(text(kLabels[2]).text(), "7/8");
  EXPECT_EQ(text(kLabels[2]).color(), eng::Color::red);
  EXPECT_FALSE(Constant::isGameOver);

  Constant::currentRingCount = 8;
  frames(1);
  EXPECT_EQ(text(kLabels[2]).text(), "8/8");
  EXPECT_EQ(text(kLabels[2]).color(), eng::Color::green);
  EXPECT_TRUE(Constant::isGameOver);
  for (int slot : {0, 1, 3, 4}) EXPECT_EQ(text(kLabels[slot]).color(), kSceneColour) << slot;
}

TEST_F(RulesTest, ProgressPastTheTargetReadsAsItIsInGreenAndChangesNothingElse) {
  play(Mode::Hunting, 12);  // 5 people
  struct Step {
    int eaten;
    const char* label;
    eng::Color colour;
  };
  // The steps lie just below, at and just above the target of 5. The label is not capped, so 6
  // shows as 6/5.
  for (Step s :
       {Step{4, "4/5", eng::Color::red}, Step{5, "5/5", eng::Color::green}, Step{6, "6/5", eng::Color::green}}) {
    Constant::currentHumanKill = s.eaten;
    frames(1);
    EXPECT_EQ(text(kLabels[0]).text(), s.label);
    EXPECT_EQ(text(kLabels[0]).color(), s.colour);
  }
  EXPECT_EQ(Constant::totalHunmanKill, 5);
  EXPECT_EQ(component<InputControlDouble>("/Shark").stops.size(), 1u) << "won once, at the fifth";
}

// Zero progress meets zero targets, so the single frame that play() runs is enough to win.
TEST_F(RulesTest, ALevelWithoutTargetsIsWonOnItsFirstFrame) {
  play(Mode::None, 0);
  EXPECT_EQ(targets(), (std::array<int, 5>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(Constant::isGameOver);
  EXPECT_EQ(component<InputControlDouble>("/Shark").stops.size(), 1u);
}

TEST_F(RulesTest, TheLastTargetAndAnotherKillInOneFrameStartTheVictoryOnce) {
  prefs_->setString("RateUs", "yes");  // level 9 would stop at the rate-us prompt
  play(Mode::Hunting, 9);              // 5 people, 3 birds, 2 boats
  // Birds and boats are complete and people are one short, so the next kill decides the level.
  Constant::currentHumanKill = 4;
  Constant::currentBirdKill = 3;
  Constant::currentBoatDestroy = 2;
  frames(1);
  ASSERT_FALSE(Constant::isGameOver);
  // Both counters move between two frames, and birds go past their target of 3. The controller
  // sees one finished state and must start one victory.
  Constant::currentHumanKill = 5;
  Constant::currentBirdKill = 4;
  // Long enough for the whole sequence: 7 s to the panel and 2.1 s more to the credit, with time
  // left for a second run to show itself.
  seconds(12);
  EXPECT_EQ(component<InputControlDouble>("/Shark").stops.size(), 1u);
  EXPECT_EQ(component<LevelControllerDouble>("/Levels").hides.size(), 1u);
  EXPECT_EQ(component<NewSharkUnlockDouble>("/Canvas/NewSharkPanel").createdAt.size(), 1u);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial), 1u);
  EXPECT_EQ(prefs_->getInt("cash"), 100 + controller().totalScoreCounter) << "one tally credited";
}

TEST_F(RulesTest, ProgressMadeWhileTheObjectivePanelIsOpenCounts) {
  play(Mode::Hunting, 3);  // 4 birds
  controller().ObjecticeShown();
  ASSERT_TRUE(active("/Canvas/ObjectivePanel"));
  Constant::currentBirdKill = 4;
  frames(1);
  EXPECT_TRUE(Constant::isGameOver);
  // The trail is switched on by the OK button, so false here shows the panel had not been
  // confirmed when the level was won.
  EXPECT_FALSE(Constant::isTrailActive);
}

TEST_F(RulesTest, OkStartsTheCutSceneInHuntingAndTheHudAndMusicAtOnceInFun) {
  struct Row {
    Mode mode;
    int cutScenes;
    bool hudShown;
  };
  for (Row r : {Row{Mode::Hunting, 1, false}, Row{Mode::Fun, 0, true}}) {
    SCOPED_TRACE(r.mode == Mode::Hunting ? "hunting" : "fun");
    play(r.mode, 2);
    controller().ObjecticeShown();
    // Drops earlier plays, so the one click counted below is that of OK.
    mixer_->clearPlays();
    ASSERT_TRUE(ui_->click("OK"));
    EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
    EXPECT_TRUE(Constant::isTrailActive);
    EXPECT_EQ(component<LevelControllerDouble>("/Levels").cutScenes, r.cutScenes);
    // In Hunting the HUD and music stay off for now, because the cut scene comes first.
    EXPECT_EQ(active("/Canvas/MainPanel"), r.hudShown);
    EXPECT_EQ(active("/Sound/Music"), r.hudShown);
    EXPECT_EQ(mixer_->playCount("click"), 1u);
  }
}

TEST_F(RulesTest, TheKillLabelShowsTheKillTriggersTallyOverZero) {
  play(Mode::Hunting, 1);
  Constant::RingCount = 2;
  frames(1);
  // The 2 comes from RingCount. The people counter is still 0 here, so a label fed from it would
  // read 0/0.
  EXPECT_EQ(text("/Canvas/MainPanel/Kills").text(), "2/0");
}

// The counters and flags are static and outlive the scene, so the controller has to reset them at
// level start. The test dirties them first, then loads a second level.
TEST_F(RulesTest, ASecondGameplaySceneStartsFromZeroWhateverTheFirstLeftBehind) {
  play(Mode::Hunting, 4);
  // This reference does not keep the controller alive: it turns false when the scene is replaced.
  eng::Ref<GamePlayController> first = GamePlayController::Instance;
  Constant::currentBoatDestroy = 6;
  Constant::RingCount = 3;
  Constant::isTrailActive = true;
  ASSERT_TRUE(runUntil([&] { return outcome_->levelWon(); }));
  controller().OnFail();
  // Makes sure the flags really are set; otherwise finding them false after the second load would
  // prove nothing.
  ASSERT_TRUE(Constant::isGameComplete && Constant::isLevelFail);

  play(Mode::Hunting, 5);
  EXPECT_FALSE(first) << "the first controller went with its scene";
  ASSERT_TRUE(GamePlayController::Instance);
  EXPECT_EQ(targets(), (std::array<int, 5>{2, 0, 0, 0, 0}));
  for (int counter :
       {Constant::currentHumanKill, Constant::currentBirdKill, Constant::currentRingCount, Constant::currentBoatDestroy,
        Constant::currentFishesEat, Constant::RingCount, Constant::TotalRing})
    EXPECT_EQ(counter, 0);
  for (bool guard : {Constant::isGameOver, Constant::isGameComplete, Constant::isLevelFail, Constant::isTrailActive,
                     Constant::isMoveToLevelSelection})
    EXPECT_FALSE(guard);
  EXPECT_EQ(controller().totalScoreCounter, 0);
  EXPECT_FALSE(outcome_->levelWon());
  EXPECT_EQ(text(kLabels[0]).text(), "0/2");
}

// The controller's references to panels, labels and helpers are empty in this scene, so each call
// must pass over what is missing and still run the level to its credit.
TEST_F(RulesTest, ASceneWithoutPanelsLabelsOrHelpersStillEndsItsLevelAndCreditsIt) {
  play(Mode::Fun, 1, "gameplay_bare.json");
  controller().ObjecticeShown();
  controller().OKButton();
  controller().OnPause();
  controller().OnResume();
  Constant::currentRingCount = 2;
  ASSERT_TRUE(runUntil([&] { return outcome_->levelWon(); }));
  EXPECT_EQ(prefs_->getInt("cash"), 100 + controller().totalScoreCounter);
  controller().OnFail();
  // Fun level 1 was played, so the stored selection becomes 2 even with no loader to show.
  controller().NextLevel();
  EXPECT_EQ(prefs_->getInt("fLevelSelection"), 2);
}

// The answer depends on the number passed in, not on the level loaded, so one scene serves for the
// whole range. Levels 5, 6, 7, 13, 17 and 18 give false.
TEST_F(RulesTest, GetLevelIsFalseOnTheHuntingDeepSeaLevelsOnly) {
  play(Mode::Hunting, 1);
  for (int level = 1; level <= 20; ++level) {
    bool deep = level == 5 || level == 6 || level == 7 || level == 13 || level == 17 || level == 18;
    EXPECT_EQ(controller().GetLevel(level), !deep) << level;
  }
}

}  // namespace
}  // namespace gameplaytest
