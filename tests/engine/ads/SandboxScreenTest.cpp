/*
 * Checks the life of full-screen ads in the sandbox, from show through countdown, reward and close
 * to destruction. SetUp() fixes the timings that the tests count in frames of 0.02 s, and the
 * fixture's helpers load the ads. Events pass through the main-thread executor, so a frame is run
 * before the counters are read. Tests that press the close button themselves turn headless mode
 * off first, since it would close the ad on its own.
 */
#include <gtest/gtest.h>

#include "SandboxFixture.h"

namespace adstest {
namespace {

using eng::AdsVerb;

// Counts the events one full-screen ad raises.
struct EventCounts {
  int opened = 0, impressions = 0, paid = 0, closed = 0, clicked = 0;
  std::vector<std::string> showFailures;

  // The handlers capture this, so the EventCounts object must stay where it is and outlive the
  // ad's events. Separate counts for several ads need an object for each.
  eng::FullScreenAdEvents handlers() {
    eng::FullScreenAdEvents e;
    e.opened = [this] { ++opened; };
    e.impression = [this] { ++impressions; };
    e.paid = [this](const eng::AdValue&) { ++paid; };
    e.closed = [this] { ++closed; };
    e.clicked = [this] { ++clicked; };
    e.showFailed = [this](const eng::AdError& err) { showFailures.push_back(err.message); };
    return e;
  }
};

class SandboxScreenTest : public SandboxFixture {
 protected:
  void SetUp() override {
    eng::AdsSandboxConfig config;
    // The order 2 < 5 < 8 matters: a rewarded video can be closed before it has earned, and it can
    // finish its countdown before the headless close.
    config.closeButtonSeconds = 2;
    config.rewardedSeconds = 5;
    config.headlessCloseSeconds = 8;
    ads.setConfig(config);
    ads.setRaiseAdEventsOnMainThread(true);
    initialize();
  }
  EventCounts counts;
};

TEST_F(SandboxScreenTest, AFullScreenAdStaysUpUntilItsCloseButtonIsPressed) {
  ads.setHeadless(false);
  auto ad = interstitial();
  ad.setEvents(counts.handlers());
  ad.show();
  frames(1);
  EXPECT_EQ(counts.opened, 1);
  EXPECT_EQ(counts.impressions, 1);
  EXPECT_EQ(counts.paid, 1);

  // These 98 frames and the one above make 99, one short of the 2 s at which closing is allowed.
  seconds(1.96);  // 1.98 s since it opened
  ASSERT_TRUE(ads.fullScreen());
  EXPECT_FALSE(ads.fullScreen()->closeAllowed);
  EXPECT_FALSE(ads.clickClose());
  frames(1);
  EXPECT_TRUE(ads.fullScreen()->closeAllowed);

  seconds(100);  // no window, no auto-close: still up
  ASSERT_TRUE(ads.fullScreen());
  EXPECT_EQ(ads.fullScreen()->id, ad.id());
  EXPECT_EQ(counts.closed, 0);

  EXPECT_TRUE(ads.clickClose());
  // The ad leaves the screen at once, while its closed event needs another frame.
  EXPECT_FALSE(ads.fullScreen());
  frames(1);
  EXPECT_EQ(counts.closed, 1);
  EXPECT_FALSE(ad.canShow());
}

TEST_F(SandboxScreenTest, HeadlessRunsCloseFullScreenAdsAfterTheConfiguredTime) {
  auto ad = interstitial();
  ad.setEvents(counts.handlers());
  ad.show();
  // The loop's 60 s limit makes an ad that stays up fail the check below instead of hanging the
  // test.
  double shownAt = now();
  while (ads.fullScreen() && now() - shownAt < 60) frames(1);
  EXPECT_NEAR(now() - shownAt, 8, 1e-9);
  frames(1);
  EXPECT_EQ(counts.closed, 1);
}

TEST_F(SandboxScreenTest, AHeadlessCloseNeverComesBeforeTheCloseButton) {
  auto config = ads.config();
  // Shorter than the 2 s of the close button, so the button's time decides: the ad is still up
  // after 99 frames and gone after 100.
  config.headlessCloseSeconds = 0.5;
  ads.setConfig(config);
  auto ad = interstitial();
  ad.show();
  seconds(1.98);
  EXPECT_TRUE(ads.fullScreen());
  frames(1);
  EXPECT_FALSE(ads.fullScreen());
}

TEST_F(SandboxScreenTest, ARewardedVideoEarnsOnlyWhenItsCountdownCompletes) {
  struct Case {
    double closeAfter;
    int rewards;
  };
  // 4.98 s and 5.0 s are 249 and 250 frames, one on each side of the countdown's end. 2.0 s is the
  // earliest moment at which clickClose() works.
  for (Case c : {Case{2.0, 0}, Case{4.98, 0}, Case{5.0, 1}, Case{7.5, 1}}) {
    SCOPED_TRACE(c.closeAfter);
    ads.setHeadless(false);
    int rewards = 0;
    auto ad = rewarded();
    ad.show([&](const eng::AdReward&) { ++rewards; });
    seconds(c.closeAfter);
    if (c.closeAfter < 5) {
      EXPECT_GT(ads.fullScreen()->countdownRemaining, 0);
      EXPECT_FALSE(ads.fullScreen()->rewardEarned);
    }
    EXPECT_TRUE(ads.clickClose());
    // Leaves time for a late or repeated reward to reach the counter before it is checked.
    seconds(1);
    EXPECT_EQ(rewards, c.rewards);
  }
  EXPECT_EQ(count(AdsVerb::Reward), 2u);
}

TEST_F(SandboxScreenTest, TakingTheAdDownEarlyEarnsNothing) {
  int rewards = 0;
  auto ad = rewarded();
  ad.show([&](const eng::AdReward&) { ++rewards; });
  seconds(1);
  ads.close();
  // Runs past both the 5 s countdown and the 8 s close, so a reward still to come would show up.
  seconds(10);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(count(AdsVerb::Reward), 0u);
}

TEST_F(SandboxScreenTest, TheCountdownRunsWhileTheGameIsPaused) {
  int rewards = 0;
  auto ad = rewarded();
  engine.time().setTimeScale(0);
  ad.show([&](const eng::AdReward&) { ++rewards; });
  seconds(9);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads.fullScreen());
}

TEST_F(SandboxScreenTest, AShowThatCannotHappenFailsAndUsesTheAdUp) {
  // All three are loaded before the first show because interstitial() runs frames, which would
  // otherwise eat into the first ad's 8 s.
  auto first = interstitial();
  auto second = interstitial();
  auto third = interstitial();
  EventCounts a, b, c;
  first.setEvents(a.handlers());
  second.setEvents(b.handlers());
  third.setEvents(c.handlers());
  first.show();
  second.show();  // the first is up
  // Scripted after second.show(), so it is third.show() that takes this failure.
  ads.failNextShow("scripted");
  ads.clickAd();
  // Outlasts the 8 s headless close, which frees the screen; third then fails for the scripted
  // reason and not because another ad is up.
  seconds(10);
  third.show();
  first.show();  // already shown
  frames(1);

  EXPECT_EQ(a.opened, 1);
  EXPECT_EQ(a.clicked, 1);
  EXPECT_EQ(b.showFailures, std::vector<std::string>{"Another full-screen ad is showing"});
  EXPECT_EQ(c.showFailures, std::vector<std::string>{"scripted"});
  EXPECT_EQ(a.showFailures, std::vector<std::string>{"The ad has already been shown"});
  // A refused show spends the ad even though it never appeared.
  EXPECT_FALSE(second.canShow());
  EXPECT_EQ(count(AdsVerb::ShowFailed), 3u);
}

TEST_F(SandboxScreenTest, ADestroyedAdIsNeverShownAndRaisesNothing) {
  auto ad = interstitial();
  ad.setEvents(counts.handlers());
  ad.destroy();
  EXPECT_FALSE(ad.canShow());
  ad.show();
  frames(1);
  EXPECT_FALSE(ads.fullScreen());
  EXPECT_EQ(counts.opened + (int)counts.showFailures.size(), 0);
  EXPECT_EQ(count(AdsVerb::Show), 0u);
  // canShow() on the destroyed ad is the first misuse and show() the second.
  ASSERT_EQ(ads.misuses().size(), 2u);
  EXPECT_NE(ads.misuses()[1].find("show on destroyed ad"), std::string::npos);
  EXPECT_FALSE(ads.isLive(ad.id()));
}

TEST_F(SandboxScreenTest, DestroyingTheAdOnScreenTakesItDownWithoutEvents) {
  auto ad = rewarded();
  int rewards = 0;
  ad.setEvents(counts.handlers());
  ad.show([&](const eng::AdReward&) { ++rewards; });
  seconds(1);
  ad.destroy();
  seconds(10);
  EXPECT_FALSE(ads.fullScreen());
  EXPECT_EQ(counts.closed, 0);
  EXPECT_EQ(rewards, 0);
  // Destroying an ad while it is on screen is permitted use and records no misuse.
  EXPECT_TRUE(ads.misuses().empty());
}

}  // namespace
}  // namespace adstest
