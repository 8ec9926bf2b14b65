/*
 * Runs the main menu scene on chosen dates and checks which panel opens first, then presses its
 * buttons and checks slides, sounds, ads and calls to the device. The start-up tests build a
 * history with visit, each call being one start of the menu on that day with the saved keys
 * carried over. The button tests begin with openAsReturningPlayer, which stores a finished history
 * so that the main panel is in view. Delays are counted in frames of 0.02 s, so 50 frames make one
 * second.
 */
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "menus/UserPreferences.h"
#include "menus/mmManager.h"

namespace {

using eng::Date;

class MainMenuTest : public MenusFixture {
 protected:
  void visit(const Date& day) {
    // The date has to be set before the load, since the menu compares it with the stored day as it
    // starts.
    setDate(day.year, day.month, day.day);
    load("MainMenu");
    frames(1);
  }
  // A player whose reward panel no longer opens by itself: the main panel is in view.
  void openAsReturningPlayer() {
    prefs_->setInt("FirstLaunch", 1);
    prefs_->setInt("DayCal", mmManager::kAutoOpenDays);
    load("MainMenu");
    frames(1);
    mixer_->clearPlays();  // the music that starts with the scene
  }
  mmManager& manager() { return component<mmManager>("/Manager"); }
  eng::AnimationState& slide() { return *component<eng::LegacyAnimation>("/Canvas/MainPanel").state("Slide"); }
  float panelX() { return object("/Canvas/MainPanel").transform().localPosition().x; }
  // Both panels are checked, so a state with both or neither in view satisfies neither this nor
  // mainFirst.
  bool rewardFirst() { return active("/Canvas/RewardPanel") && !active("/Canvas/MainPanel"); }
  bool mainFirst() { return !active("/Canvas/RewardPanel") && active("/Canvas/MainPanel"); }
};

struct StartUpCase {
  const char* name;
  std::vector<Date> earlierVisits;
  Date today;
  bool rewardPanelFirst;
  // 0 also stands for a key that was not written.
  int dayCal;
  // The day of the month on which the panel last opened by itself, not the day of today's visit.
  int firstDay;
};

class MainMenuStartUpTest : public MainMenuTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(MainMenuStartUpTest, OpensTheRewardPanelOnTheFirstRunAndOnEachLaterCalendarDay) {
  const StartUpCase& c = GetParam();
  for (const Date& d : c.earlierVisits) visit(d);
  visit(c.today);
  EXPECT_EQ(getInt("FirstLaunch"), 1);
  EXPECT_EQ(c.rewardPanelFirst ? rewardFirst() : mainFirst(), true);
  EXPECT_EQ(has("DayCal"), c.dayCal > 0);
  EXPECT_EQ(getInt("DayCal"), c.dayCal);
  EXPECT_EQ(getInt("FirstDay"), c.firstDay);
}

// "AfterThe31st" and "NewYear" go to a smaller day number, and "SameDayOfTheNextMonth" meets the
// stored 10 again, so comparing days of the month alone would miss them. "ClockSetBack" goes to an
// earlier date, which counts as no new day and leaves the stored 10.
INSTANTIATE_TEST_SUITE_P(Days, MainMenuStartUpTest,
                         ::testing::Values(StartUpCase{"FirstRun", {}, {2026, 3, 10}, true, 0, 10},
                                           StartUpCase{"SameDay", {{2026, 3, 10}}, {2026, 3, 10}, false, 0, 10},
                                           StartUpCase{"LaterDay", {{2026, 3, 10}}, {2026, 3, 12}, true, 1, 12},
                                           StartUpCase{"AfterThe31st", {{2026, 1, 31}}, {2026, 2, 1}, true, 1, 1},
                                           StartUpCase{"NewYear", {{2026, 12, 31}}, {2027, 1, 1}, true, 1, 1},
                                           StartUpCase{
                                               "SameDayOfTheNextMonth", {{2026, 3, 10}}, {2026, 4, 10}, true, 1, 10},
                                           StartUpCase{"ClockSetBack", {{2026, 3, 10}}, {2026, 3, 9}, false, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheRewardPanelStopsOpeningByItselfAfterSevenLaterDays) {
  visit({2026, 3, 1});
  // The first run does not count, so 2 March stores 1 and 8 March stores 7, the last automatic
  // opening.
  for (int day = 2; day <= 8; ++day) {
    SCOPED_TRACE(day);
    visit({2026, 3, day});
    EXPECT_TRUE(rewardFirst());
    EXPECT_EQ(getInt("DayCal"), day - 1);
  }
  // With the count used up neither key moves: `DayCal` stays 7 and `FirstDay` stays 8.
  visit({2026, 3, 9});
  EXPECT_TRUE(mainFirst());
  EXPECT_EQ(getInt("DayCal"), 7);
  EXPECT_EQ(getInt("FirstDay"), 8);
}

TEST_F(MainMenuTest, ADayStoredWithoutALaunchMarkLeavesThePanelsAsTheSceneHasThem) {
  // Without `FirstLaunch` this counts as a first launch, but a day is already there: the mark is
  // written, the 25 is kept and no panel is switched.
  prefs_->setInt("FirstDay", 25);
  visit({2026, 3, 10});
  EXPECT_EQ(getInt("FirstLaunch"), 1);
  EXPECT_EQ(getInt("FirstDay"), 25);
  EXPECT_TRUE(mainFirst());
}

TEST_F(MainMenuTest, AnOlderSaveWithOnlyTheDayOfTheMonthStillSeesTheNewMonth) {
  prefs_->setInt("FirstLaunch", 1);
  // No whole date is stored here, so the change from 31 to 1 is the only sign of a new day,
  // although the number got smaller.
  prefs_->setInt("FirstDay", 31);
  visit({2026, 2, 1});
  EXPECT_TRUE(rewardFirst());
  EXPECT_EQ(getInt("FirstDay"), 1);
  EXPECT_EQ(getInt("DayCal"), 1);
  visit({2026, 2, 1});
  EXPECT_TRUE(mainFirst()) << "from now on whole dates are compared";
}

TEST_F(MainMenuTest, StartingHidesTheLoadingPanelAndRunsAtNormalSpeed) {
  // A scene left while paused would hand its zero time scale to the menu.
  engine_->time().setTimeScale(0);
  load("MainMenu");
  EXPECT_TRUE(active("/Canvas/LoadingPanel"));
  frames(1);
  EXPECT_FALSE(active("/Canvas/LoadingPanel"));
  EXPECT_EQ(engine_->time().timeScale(), 1);
}

TEST_F(MainMenuTest, PlaySlidesTheMenuOutShowsAnAppOpenAdAndOpensTheLoadingPanelAfterOneSecond) {
  startAds();
  openAsReturningPlayer();
  ASSERT_TRUE(click("playBtn"));
  EXPECT_EQ(plays("Click"), 1u);
  EXPECT_TRUE(slide().isPlaying());
  // Speed -1 plays the slide backwards, which moves the panel out to x = -1000; No plays it
  // forwards again.
  EXPECT_EQ(slide().speed, -1);
  frames(1);
  ASSERT_TRUE(ads_->fullScreen());
  EXPECT_EQ(ads_->fullScreen()->format, eng::AdFormat::AppOpen);
  // One frame has passed already, so this reaches frame 49 and the next one completes the second.
  frames(48);
  EXPECT_FALSE(active("/Canvas/LoadingPanel"));
  EXPECT_FLOAT_EQ(panelX(), -1000) << "slid out";
  EXPECT_TRUE(active("/Canvas/MainPanel")) << "slid out, not hidden";
  frames(1);
  EXPECT_TRUE(active("/Canvas/LoadingPanel"));
  EXPECT_FLOAT_EQ(component<eng::AudioSource>("/Sound/Music").volume(), 0.1f);
}

TEST_F(MainMenuTest, DailyRewardShowsThePanelAfterOneSecondAndSplashesAt1Point3) {
  openAsReturningPlayer();
  ASSERT_TRUE(click("dailyReward"));
  EXPECT_EQ(slide().speed, -1);
  // 49 and 1 frames make one second for the panel; 14 and 1 more make 65 frames, or 1.3 s, for the
  // splash.
  frames(49);
  EXPECT_FALSE(active("/Canvas/RewardPanel"));
  frames(1);
  EXPECT_TRUE(active("/Canvas/RewardPanel"));
  EXPECT_TRUE(active("/Canvas/MainPanel"));
  frames(14);
  EXPECT_EQ(plays("Splash"), 0u);
  frames(1);
  EXPECT_EQ(plays("Splash"), 1u);
}

TEST_F(MainMenuTest, ExitAsksFirstAndNoSlidesTheMenuBack) {
  openAsReturningPlayer();
  ASSERT_TRUE(click("ExitBtn"));
  EXPECT_TRUE(active("/Canvas/ExitPanel"));
  // The splash comes on frame 20, at 0.4 s; five more frames reach 0.5 s, when the panel has slid
  // out.
  frames(19);
  EXPECT_EQ(plays("Splash"), 0u);
  frames(1);
  EXPECT_EQ(plays("Splash"), 1u);
  frames(5);
  EXPECT_FLOAT_EQ(panelX(), -1000);

  ASSERT_TRUE(click("No"));
  EXPECT_FALSE(active("/Canvas/ExitPanel"));
  EXPECT_EQ(slide().speed, 1);
  // One click sound from the exit button and one from No.
  EXPECT_EQ(plays("Click"), 2u);
  seconds(0.5);
  EXPECT_FLOAT_EQ(panelX(), 0);
  EXPECT_TRUE(device_->calls().empty());
  EXPECT_FALSE(engine_->quitRequested());
}

TEST_F(MainMenuTest, YesQuitsTheApplication) {
  openAsReturningPlayer();
  ASSERT_TRUE(click("ExitBtn"));
  ASSERT_TRUE(click("Yes"));
  ASSERT_EQ(device_->calls().size(), 1u);
  EXPECT_EQ(device_->calls()[0].kind, eng::DeviceCall::Kind::Quit);
  EXPECT_TRUE(engine_->quitRequested());
  EXPECT_EQ(plays("Click"), 2u);
}

TEST_F(MainMenuTest, TheLinkButtonsOpenTheStoreOfThePlatform) {
  struct Case {
    bool amazon;
    const char* button;
    const std::string& url;
  };
  const Case cases[] = {{false, "moreBtn", UserPreferences::moreAppsLink},
                        {false, "rateBtn", UserPreferences::rateUsLink},
                        {true, "moreBtn", UserPreferences::moreAppAmazonLink},
                        {true, "rateBtn", UserPreferences::rateUsAmazonLink}};
  openAsReturningPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.amazon ? " on the alternative store" : ""));
    // Changed while the scene is running, so the handler has to read the flag at each press.
    manager().isAmazonPlatform = c.amazon;
    mixer_->clearPlays();
    ASSERT_TRUE(click(c.button));
    EXPECT_EQ(device_->calls().back(), (eng::DeviceCall{eng::DeviceCall::Kind::OpenUrl, 0, c.url}));
    EXPECT_EQ(plays("Click"), 1u);
    EXPECT_EQ(panelX(), 0) << "the menu stays";
  }
  // The loop looks at the last call only; the total shows that no press opened two links.
  EXPECT_EQ(device_->calls().size(), 4u);
}

TEST_F(MainMenuTest, FreeCoinsOnlyClicksAndOtherNamesDoNothing) {
  openAsReturningPlayer();
  // Calls the manager's handler directly, so nothing else attached to the button takes part.
  call(manager(), "_OnButtonPress", &object("/Canvas/MainPanel/FreeCoins"));
  EXPECT_EQ(mixer_->plays().size(), 1u);
  EXPECT_EQ(plays("Click"), 1u);

  mixer_->clearPlays();
  // Differs from `playBtn` in one letter's case, so names must match exactly.
  eng::GameObject& wrongCase = engine_->createObject("playbtn");
  // The cast gives the null the type of the other entries, which the braced list needs. The
  // handler must accept a null object.
  for (eng::GameObject* other : {&object("/Canvas/MainPanel/Logo"), &wrongCase, static_cast<eng::GameObject*>(nullptr)})
    call(manager(), "_OnButtonPress", other);
  // Outlasts the one-second delays of the loading and reward panels, so a late opening would be
  // caught.
  seconds(2);
  EXPECT_TRUE(mixer_->plays().empty());
  EXPECT_FALSE(slide().isPlaying());
  EXPECT_EQ(panelX(), 0);
  EXPECT_FALSE(active("/Canvas/LoadingPanel"));
  EXPECT_FALSE(active("/Canvas/RewardPanel"));
  EXPECT_FALSE(active("/Canvas/ExitPanel"));
  EXPECT_TRUE(device_->calls().empty());
}

}  // namespace
