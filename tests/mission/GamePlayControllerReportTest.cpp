// What the app's report reads of a played level: the live state record and whether the level was won.
#include "GamePlayFixture.h"
#include "mission/MissionTypes.h"
#include "state/ConstantReport.h"

namespace gameplaytest {
namespace {

using ReportTest = GamePlayFixture;

// Compares the whole object, so a field that is missing, added or renamed fails as surely as a
// wrong value.
TEST_F(ReportTest, TheLiveStateRecordIsReportedFieldByField) {
  play(Mode::Hunting, 9);
  Constant::currentHumanKill = 2;
  Constant::currentBirdKill = 3;
  // Reported apart from currentRingCount, which must stay 0 in the same record.
  Constant::RingCount = 1;
  Constant::fishSpeed = 6;
  Constant::isPlayerMovingDown = true;
  // Hunting level 9 wants 5 people, 3 birds and 2 boats. With 2 people and no boats the frame does
  // not end the level, so the end flags stay false.
  frames(1);
  nlohmann::json j = constantAsJson();
  const nlohmann::json expected = {
      {"CurrentLevelNo", 9},     {"totalHunmanKill", 5},   {"totalBirdsKill", 3},
      {"totalRingCount", 0},     {"totalBoatDestoy", 2},   {"totalFishesEat", 0},
      {"currentHumanKill", 2},   {"currentBirdKill", 3},   {"currentRingCount", 0},
      {"currentBoatDestroy", 0}, {"currentFishesEat", 0},  {"RingCount", 1},
      {"TotalRing", 0},          {"isGameOver", false},    {"isGameComplete", false},
      {"isLevelFail", false},    {"isTrailActive", false}, {"isMoveToLevelSelection", false},
      {"fishSpeed", 6.0},        {"isFireStart", false},   {"isPlayerMovingDown", true},
  };
  EXPECT_EQ(j, expected);
}

TEST_F(ReportTest, ALevelCountsAsWonOnceItsTargetsWereReachedAndItsTallyCredited) {
  play(Mode::Hunting, 1);
  EXPECT_FALSE(outcome_->levelWon());
  reachAllTargets();
  frames(1);
  ASSERT_TRUE(Constant::isGameOver);
  EXPECT_FALSE(outcome_->levelWon()) << "won, but nothing credited yet";
  // The key is absent until the first credit, so its appearance marks the moment the tally is
  // paid.
  ASSERT_TRUE(runUntil([&] { return prefs_->has("cash"); }));
  EXPECT_TRUE(outcome_->levelWon());
  EXPECT_EQ(outcome_->levelsWon(), 1);

  play(Mode::Hunting, 2);
  EXPECT_FALSE(outcome_->levelWon()) << "a new level starts open";
  // Taken after the first credit, so a rise shows that this second tally was paid too. Cash alone
  // does not make a win: the targets must have been reached.
  int cash = prefs_->getInt("cash");
  controller().OnCompleteFun();  // a tally asked for without the targets reached
  seconds(3);
  EXPECT_GT(prefs_->getInt("cash"), cash);
  EXPECT_FALSE(outcome_->levelWon());
  EXPECT_EQ(outcome_->levelsWon(), 1);
}

// Needs no engine: scene files refer to components by name, so looking up the names in a fresh
// registry is enough.
TEST(MissionTypesTest, TheMissionControllerAndThePopupAreRegisteredForSceneFiles) {
  eng::TypeRegistry types;
  registerMissionTypes(types);
  EXPECT_TRUE(types.find("GamePlayController"));
  EXPECT_TRUE(types.find("AutoHide"));
}

}  // namespace
}  // namespace gameplaytest
