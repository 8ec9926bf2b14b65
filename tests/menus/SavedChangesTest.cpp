// Changes of several saved keys in the menus survive a kill at any point as a whole or not at all:
// a claimed daily reward is never lost, a purchase never takes the cash without the shark.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "support/KillAtEveryStatement.h"

namespace {

class SavedChangesTest : public MenusFixture {
 protected:
  // Kills the next start of the game at every statement of `change`, made after `before`.
  killtest::KillRuns killDuring(const std::function<void()>& before, const std::function<void()>& change) {
    closeEngine();
    return killtest::killAtEveryStatement(
        dir_ / "prefs.db",
        [&]() -> eng::Store& {
          eng::Store& store = restartGame();
          before();
          return store;
        },
        change);
  }
};

TEST_F(SavedChangesTest, FirstRunKeysAreSavedAsOneChangePerComponent) {
  auto runs = killDuring([] {},
                         [this] {
                           load("MainMenu");
                           frames(1);
                         });
  killtest::expectAllOrNothing(runs, {"FirstLaunch", "FirstDay", "FirstDayEpochDay"});
  killtest::expectAllOrNothing(runs, {"StartGame", "OldDate", "OldDateEpochDay", "Day_1", "Day_2", "Day_7"});
}

TEST_F(SavedChangesTest, TheDailyClaimAndItsCashAreOneChange) {
  auto runs = killDuring(
      [this] {
        load("MainMenu");
        frames(1);
        ASSERT_TRUE(active("/Canvas/RewardPanel"));
        frames(1);
      },
      [this] { ASSERT_TRUE(click("Claim")); });
  killtest::expectAllOrNothing(runs, {"Day_1", "RewardNumber", "cash"});
}

TEST_F(SavedChangesTest, APurchaseDebitsAndGrantsAsOneChange) {
  prefs_->setInt("cash", 12000);
  load("SharkSelection");
  frames(1);
  auto runs = killDuring(
      [this] {
        load("SharkSelection");
        frames(1);
        ASSERT_TRUE(click("Right"));
      },
      [this] { ASSERT_TRUE(click("Buy")); });
  killtest::expectAllOrNothing(runs, {"cash", "SharkId_2", "SharkNumber"});
  EXPECT_EQ(std::get<int32_t>(runs.after.at("cash").value), 0);
}

}  // namespace
