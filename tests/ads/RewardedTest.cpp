/*
 * Checks the path from a video button to the reward: a screen subscribes, asks _AdsManager for the
 * rewarded ad, and is called through the static notification when the reward is earned. The
 * notification knows nothing of who pressed, so whoever is subscribed at that moment gets the
 * reward. Further tests cover the replacement video after a close, a failed show or a failed load.
 * SetUp leaves a loaded video and no pending requests.
 */
#include <gtest/gtest.h>

#include "AdsManagerFixture.h"

namespace adstest {
namespace {

using eng::AdFormat;

// A video screen as the game writes them: subscribed while enabled, and its video button makes sure it
// is subscribed exactly once before asking for the video.
struct VideoScreen {
  std::vector<std::string>* rewards;
  std::string name;

  void reward() { rewards->push_back(name); }
  // Built afresh on each call. That works because subscribers match by object and operation, so
  // unsubscribe() finds the entry an earlier handler() added.
  RewardSubscriber handler() { return RewardSubscriber::of<&VideoScreen::reward>(*this); }
  void enable() { _AdsManager::_rewardedAdReward.subscribe(handler()); }
  void disable() { _AdsManager::_rewardedAdReward.unsubscribe(handler()); }
  void videoButton() {
    // Removing first keeps a screen that is already enabled from being listed twice and paid
    // twice. Removing a handler that is not there does no harm. The button also moves its screen
    // to the end of the list.
    _AdsManager::_rewardedAdReward.unsubscribe(handler());
    _AdsManager::_rewardedAdReward.subscribe(handler());
    _AdsManager::ShowRewardedAd();
  }
};

class RewardedTest : public AdsManagerFixture {
 protected:
  void SetUp() override {
    startAds();
    seconds(0.5);
    newRequests();
  }
  // Lets the video play out and the headless run close it.
  void watch() { seconds(ads.config().headlessCloseSeconds + 0.1); }

  std::vector<std::string> rewards;
  VideoScreen cash{&rewards, "cash"};
  VideoScreen shark{&rewards, "shark"};
};

TEST_F(RewardedTest, OneEarnedRewardReachesEveryEnabledScreenInSubscriptionOrder) {
  // With shark first, pressing cash's button takes cash out and puts it back at the end, so the
  // order stays shark, cash. Had shark's button been pressed, it would be cash, shark.
  shark.enable();
  cash.enable();
  cash.videoButton();
  watch();
  EXPECT_EQ(rewards, (std::vector<std::string>{"shark", "cash"}));
}

TEST_F(RewardedTest, PressingTheVideoButtonTwiceGrantsOneReward) {
  cash.enable();
  cash.videoButton();
  cash.videoButton();
  EXPECT_EQ(_AdsManager::_rewardedAdReward.subscriberCount(), 1u);
  watch();
  EXPECT_EQ(rewards, std::vector<std::string>{"cash"});
}

TEST_F(RewardedTest, AScreenDisabledWhileItsVideoPlaysGetsNothing) {
  cash.enable();
  cash.videoButton();
  seconds(1);
  // The list is consulted when the reward is earned and not when the video starts, so leaving now
  // is enough to miss it.
  cash.disable();
  watch();
  EXPECT_TRUE(rewards.empty());
}

TEST_F(RewardedTest, AVideoClosedEarlyEarnsNothingAndTheNextIsRequestedWithTodaysTestMode) {
  cash.enable();
  cash.videoButton();
  seconds(2);
  // Changed while a live video is up: the replacement takes its identifier from the mode at the
  // time of the request.
  _AdsManager::TestAds = true;
  EXPECT_TRUE(ads.clickClose());
  seconds(10);
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(newRequests(), std::vector<std::string>{"rewarded sandbox-sample/rewarded"});
  ASSERT_TRUE(_AdsManager::_rewardedAd);  // the button is usable again
  cash.videoButton();
  watch();
  EXPECT_EQ(rewards, std::vector<std::string>{"cash"});
}

TEST_F(RewardedTest, AFailedShowGrantsNothingAndRequestsAnother) {
  cash.enable();
  ads.failNextShow();
  cash.videoButton();
  frames(1);
  // The failed show is followed by a new request within a frame, without waiting for the retry
  // delay of a failed load.
  EXPECT_EQ(newRequests(), std::vector<std::string>{"rewarded sharkgame/rewarded"});
  watch();
  EXPECT_TRUE(rewards.empty());
}

TEST_F(RewardedTest, AFailedLoadIsRetriedLaterSoTheVideoButtonsComeBack) {
  setUnit("sharkgame/rewarded", 0, 0.1);
  // This request gives up the video loaded in SetUp, so once it fails the slot is empty.
  _AdsManager::RequestRewardedAd();
  seconds(0.2);
  ASSERT_FALSE(_AdsManager::_rewardedAd);
  setUnit("sharkgame/rewarded", 1, 0.1);  // the network recovers
  newRequests();
  // The load fails after 0.1 seconds and the retry comes about a second later, with another 0.1 to
  // fill: 1.2 in all, inside the 1.4 that have passed by the end of this wait.
  seconds(1.2);
  EXPECT_EQ(newRequests(), std::vector<std::string>{"rewarded sharkgame/rewarded"});
  EXPECT_TRUE(_AdsManager::_rewardedAd) << "the retry a second later filled";
}

TEST_F(RewardedTest, RetriesOfAFailingVideoStopAtTheCapAndTheNextPressStartsThemAgain) {
  setUnit("sharkgame/rewarded", 0, 0.1);
  _AdsManager::RequestRewardedAd();
  // Takes out the first request, so that the count below holds the retries alone.
  newRequests();
  seconds(400);
  // A load that keeps failing is not requested for ever: after kMaxRetries the manager stays quiet
  // until something asks again.
  EXPECT_EQ(newRequests().size(), static_cast<size_t>(AdRetry::kMaxRetries));
  setUnit("sharkgame/rewarded", 1, 0.1);
  // With the slot empty, the press shows nothing but starts a new load, which now fills.
  cash.videoButton();
  seconds(0.2);
  EXPECT_EQ(newRequests(), std::vector<std::string>{"rewarded sharkgame/rewarded"});
  EXPECT_TRUE(_AdsManager::_rewardedAd);
}

TEST_F(RewardedTest, WithoutALoadedVideoTheButtonDoesNothing) {
  ads.failNextLoad("sharkgame/rewarded");
  _AdsManager::RequestRewardedAd();
  seconds(1);
  cash.enable();
  cash.videoButton();
  // A video that arrives after the press must not open by itself; it would have played out and
  // paid within this time.
  watch();
  EXPECT_FALSE(ads.fullScreen());
  EXPECT_TRUE(rewards.empty());
}

TEST_F(RewardedTest, ALoadedVideoStillShowsAfterAdsAreSwitchedOff) {
  // Unlike the interstitial show, the rewarded one does not look at the ads switch: a video
  // already loaded can still be watched.
  respond({{"Ads_Enabler", false}});
  cash.enable();
  cash.videoButton();
  frames(1);
  EXPECT_TRUE(showing(AdFormat::Rewarded));
  watch();
  EXPECT_EQ(rewards, std::vector<std::string>{"cash"});
}

TEST_F(RewardedTest, TheRewardedInterstitialRaisesItsOwnNotification) {
  _AdsManager::TestAds = true;  // the live identifier is empty, so only test mode fills one
  _AdsManager::RequestRewardedInterstitialAd();
  seconds(0.5);
  struct Counter {
    int n = 0;
    void hit() { ++n; }
  } counter;
  _AdsManager::_rewardedInterstitalAdReward.subscribe(RewardSubscriber::of<&Counter::hit>(counter));
  // The cash screen listens to the ordinary rewarded notification as a control; a reward sent to
  // the wrong list would end up in rewards.
  cash.enable();
  _AdsManager::ShowRewardedInterstitialVideo();
  watch();
  EXPECT_EQ(counter.n, 1);
  EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace adstest
