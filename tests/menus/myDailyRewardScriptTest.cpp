/*
 * Plays the seven-day reward panel over chosen dates and checks the stored day keys, the cells,
 * the buttons and the cash. openOn is one start of the menu on a date with the panel open, and
 * claimOn with a date also presses Claim. Each day key goes from 0, not offered, over 1,
 * claimable, to 2, claimed, and the cells show the same numbers. Saved keys carry over between the
 * calls, so the order of the dates within a test matters.
 */
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/ui/AttentionAnimation.h"
#include "menus/myDailyRewardScript.h"

namespace {

using eng::Date;

constexpr const char* kPanel = "/Canvas/RewardPanel";

class DailyRewardTest : public MenusFixture {
 protected:
  // One run of the game on that day: the main menu, with the reward panel open, by itself or
  // through the daily reward button.
  void openOn(const Date& day) {
    setDate(day.year, day.month, day.day);
    load("MainMenu");
    frames(1);
    // The panel stops opening by itself once its count is used up or on a day already seen. The
    // button shows it one second after the press, and the extra frame lets its script start.
    if (!active(kPanel)) {
      ASSERT_TRUE(click("dailyReward"));
      seconds(1);
      ASSERT_TRUE(active(kPanel));
      frames(1);
    }
  }
  void claimOn(const Date& day) {
    openOn(day);
    ASSERT_TRUE(click("Claim"));
  }
  // The state each cell shows: the number of its one visible child, or -1.
  std::vector<int> cells() {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n) {
      eng::GameObject& cell = object(std::string(kPanel) + "/Day" + std::to_string(n));
      // Two visible children, or none, give -1, so a cell that shows two states at once fails the
      // comparison.
      int shown = -1, visible = 0;
      for (int child = 0; child < 3; ++child)
        if (cell.child(child)->activeSelf()) shown = child, ++visible;
      out.push_back(visible == 1 ? shown : -1);
    }
    return out;
  }
  std::vector<int> dayKeys() {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n) out.push_back(getInt("Day_" + std::to_string(n)));
    return out;
  }
  // Without a date this only asks whether the Claim button can be pressed; it claims nothing.
  bool claimOn() { return interactable(std::string(kPanel) + "/Claim"); }
  bool attention(const std::string& button) {
    return component<eng::AttentionAnimation>(std::string(kPanel) + "/" + button).isEnabled();
  }
  int coinsShown() {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += object(std::string(kPanel) + "/Coins/Coin" + std::to_string(i)).activeSelf();
    return n;
  }
};

TEST_F(DailyRewardTest, TheFirstRunOffersDayOneAndAClaimCreditsIt) {
  openOn({2026, 3, 10});
  EXPECT_EQ(getInt("StartGame"), 1);
  EXPECT_EQ(getInt("OldDate"), 10);
  EXPECT_EQ(dayKeys(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cells(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(claimOn());
  EXPECT_TRUE(attention("Claim"));
  EXPECT_FALSE(attention("Back"));

  ASSERT_TRUE(click("Claim"));
  // 100 is the starting cash and 1000 the reward of day one.
  EXPECT_EQ(cash(), 100 + 1000);
  EXPECT_TRUE(logged("tCash==1100"));
  EXPECT_EQ(dayKeys(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(getInt("RewardNumber"), 1);
  EXPECT_EQ(cells(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(claimOn());
  EXPECT_FALSE(attention("Claim"));
  EXPECT_TRUE(attention("Back"));
  EXPECT_FALSE(click("Claim")) << "one claim a day";
}

TEST_F(DailyRewardTest, CoinsAppearEveryFifthOfASecondAndThePanelClosesThreeSecondsAfterTheClaim) {
  claimOn({2026, 3, 10});
  for (int coin = 1; coin <= 5; ++coin) {
    SCOPED_TRACE(coin);
    // Ten frames of 0.02 s make the 0.2 s between two coins. Five coins take 50 frames, and the 99
    // and 1 that follow reach frame 150, three seconds.
    frames(9);
    EXPECT_EQ(coinsShown(), coin - 1);
    frames(1);
    EXPECT_EQ(coinsShown(), coin);
  }
  frames(99);  // 2.98 s after the claim
  EXPECT_TRUE(active(kPanel));
  frames(1);
  EXPECT_FALSE(active(kPanel));
  auto& slide = *component<eng::LegacyAnimation>("/Canvas/MainPanel").state("Slide");
  EXPECT_TRUE(active("/Canvas/MainPanel"));
  EXPECT_TRUE(slide.isPlaying());
  EXPECT_EQ(slide.speed, 1);
}

TEST_F(DailyRewardTest, ClosingDuringTheCoinsEndsTheClaimAnimationThere) {
  claimOn({2026, 3, 10});
  // By 0.5 s the coins of 0.2 s and 0.4 s are out, which is why two are still counted at the end.
  seconds(0.5);
  ASSERT_TRUE(click("Back"));
  EXPECT_FALSE(active(kPanel));
  seconds(1);
  auto& slide = *component<eng::LegacyAnimation>("/Canvas/MainPanel").state("Slide");
  EXPECT_FALSE(slide.isPlaying()) << "slid in";
  // 0.5, 1 and 1.52 s add up to 3.02 s, just past the moment when an animation still running would
  // slide the menu in again.
  seconds(1.52);  // 3.02 s after the claim
  EXPECT_FALSE(slide.isPlaying()) << "and not a second time when the coins would have ended";
  EXPECT_EQ(coinsShown(), 2);
  EXPECT_EQ(cash(), 1100) << "the claim was credited at once";
}

TEST_F(DailyRewardTest, AgainOnTheSameDayNothingIsClaimable) {
  claimOn({2026, 3, 10});
  openOn({2026, 3, 10});
  EXPECT_EQ(cells(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(claimOn());
  // The button refuses presses by now, so the handler is called directly to show that it checks
  // the day itself. Four seconds outlast the coins and the closing.
  call(component<myDailyRewardScript>(kPanel), "OnClickClaimBtn");
  seconds(4);
  EXPECT_EQ(cash(), 1100);
  EXPECT_EQ(coinsShown(), 0);
  EXPECT_TRUE(active(kPanel)) << "no claim, no closing";
}

TEST_F(DailyRewardTest, EachLaterDayOffersOnlyTheNextRewardWhateverTheGap) {
  struct Case {
    const char* name;
    Date claimed;
    Date next;
  };
  const Case cases[] = {{"next day", {2026, 3, 10}, {2026, 3, 11}},
                        {"three days skipped", {2026, 3, 10}, {2026, 3, 14}},
                        {"claimed on the 31st", {2026, 1, 31}, {2026, 2, 1}},
                        {"claimed on new year's eve", {2026, 12, 31}, {2027, 1, 1}},
                        {"claimed on a leap day", {2028, 2, 29}, {2028, 3, 1}},
                        {"same day of the next month", {2026, 4, 15}, {2026, 5, 15}}};
  int expectedCash = 100;
  int day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Claims the reward that the round before left open, even on an earlier date: round two claims
    // on 10 March what was offered on 11 March.
    claimOn(c.claimed);
    // `day` now counts the claims so far. After round two it is 2 and the cash is 100 + 1000 +
    // 1500 = 2600.
    expectedCash += myDailyRewardScript::kRewards[day++];
    openOn(c.next);
    std::vector<int> expected(7, 0);
    // Claimed days show 2 and the next one shows 1, so after two claims the row is 2, 2, 1, 0, 0,
    // 0, 0. Six cases keep the index within the seven days.
    for (int n = 0; n < day; ++n) expected[n] = 2;
    expected[day] = 1;
    EXPECT_EQ(dayKeys(), expected);
    EXPECT_EQ(cells(), expected);
    EXPECT_TRUE(claimOn());
    EXPECT_EQ(cash(), expectedCash);
  }
}

TEST_F(DailyRewardTest, TheRunWaitsForAClaimAndDoesNotMoveWhenTheClockGoesBack) {
  claimOn({2026, 3, 10});
  openOn({2026, 3, 9});
  EXPECT_FALSE(claimOn()) << "an earlier date is no new day";
  // 11 March offers day 2. Two days later it is still unclaimed, so no third day opens beside it.
  openOn({2026, 3, 11});
  openOn({2026, 3, 13});
  EXPECT_EQ(dayKeys(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0})) << "day 2 waits to be claimed";
  ASSERT_TRUE(click("Claim"));
  EXPECT_EQ(cash(), 100 + 1000 + 1500);
  EXPECT_EQ(getInt("OldDate"), 13);
}

TEST_F(DailyRewardTest, SevenClaimsPayTheTableAndThenTheRunIsOver) {
  const Date claimDays[] = {{2026, 3, 28}, {2026, 3, 29}, {2026, 3, 30}, {2026, 3, 31},
                            {2026, 4, 1},  {2026, 4, 2},  {2026, 4, 3}};
  int expectedCash = 100;
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    claimOn(claimDays[day - 1]);
    expectedCash += myDailyRewardScript::kRewards[day - 1];
    EXPECT_EQ(cash(), expectedCash);
    EXPECT_EQ(getInt("RewardNumber"), day);
  }
  EXPECT_EQ(myDailyRewardScript::kRewards, (std::array<int, 7>{1000, 1500, 2000, 2200, 2500, 3000, 4000}));
  // The first run is not counted, so seven visits give 6; the visit on 4 April makes it 7.
  EXPECT_EQ(getInt("DayCal"), 6);
  openOn({2026, 4, 4});
  EXPECT_EQ(cells(), std::vector<int>(7, 2));
  EXPECT_FALSE(claimOn());
  EXPECT_FALSE(attention("Claim"));
  EXPECT_EQ(getInt("DayCal"), 7);
  // The automatic openings are used up, so this time openOn goes through the daily reward button.
  openOn({2026, 4, 5});
  EXPECT_FALSE(claimOn());
  EXPECT_EQ(cash(), expectedCash);
}

TEST_F(DailyRewardTest, AnOlderSaveWithOnlyTheDayOfTheMonthGetsItsNextDayAfterTheMonthEnds) {
  prefs_->setInt("StartGame", 1);
  // Only the day of the month is stored, as 31 with day one claimed. On 1 February the smaller
  // number must still count as a new day and offer day two.
  prefs_->setInt("OldDate", 31);
  prefs_->setInt("RewardNumber", 1);
  prefs_->setInt("Day_1", 2);
  openOn({2026, 2, 1});
  EXPECT_EQ(dayKeys(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(click("Claim"));
  EXPECT_EQ(getInt("OldDate"), 1) << "the day-of-month key is kept up to date";
  // The same date again after the claim offers nothing, so the older save now behaves like a new
  // one.
  openOn({2026, 2, 1});
  EXPECT_FALSE(claimOn());
}

}  // namespace
