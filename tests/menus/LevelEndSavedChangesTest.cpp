// A won level's credit and unlock, and a reward shark's grant, survive a kill at any point as a whole
// or not at all: a level replayed after a crash never pays twice, a reward is never half granted.
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "support/KillAtEveryStatement.h"

namespace loadingtest {
namespace {

class LevelEndSavedChangesTest : public LoadingFixture {
 protected:
  void playToTheWin(int level) {
    prefs_->setString("RateUs", "yes");
    prefs_->setInt("huntingMode", 1);
    prefs_->setInt("funMode", 0);
    prefs_->setInt("hLevelSelection", level);
    prefs_->setInt("hLevelComplete", level);
    closeEngine();
  }
  void win() {
    load("Level1");
    frames(1);
    meetEveryTarget();
    seconds(7.02);
  }
};

TEST_F(LevelEndSavedChangesTest, ALevelsCreditAndUnlockAreOneChange) {
  playToTheWin(4);
  auto runs = killtest::killAtEveryStatement(
      dir_ / "prefs.db",
      [this]() -> eng::Store& {
        eng::Store& store = restartGame();
        win();
        return store;
      },
      [this] { seconds(10); });
  killtest::expectAllOrNothing(runs, {"cash", "hLevelComplete"});
  EXPECT_EQ(std::get<int32_t>(runs.after.at("hLevelComplete").value), 5);
}

TEST_F(LevelEndSavedChangesTest, ARewardSharksGrantIsOneChange) {
  playToTheWin(5);
  auto runs = killtest::killAtEveryStatement(
      dir_ / "prefs.db",
      [this]() -> eng::Store& {
        eng::Store& store = restartGame();
        win();
        frames(2);
        EXPECT_TRUE(ui_->click("/Canvas/VictoryPanel/NewSharkPanel/Offer/Watch"));
        return store;
      },
      [this] { seconds(ads_->config().headlessCloseSeconds + 0.1); });
  killtest::expectAllOrNothing(runs, {"SharkId_2", "SharkNumber", "RewardShark"});
}

}  // namespace
}  // namespace loadingtest
