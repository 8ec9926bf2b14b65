/*
 * Follows the free-coins button through a rewarded video to the cash it pays. A press subscribes
 * the script to the shared reward event, and the payment, a scene change or the script's
 * destruction takes it off again. The subscriber count is therefore checked next to the cash,
 * since a leftover subscription would pay for another screen's video.
 */
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/RewardScript.h"

namespace {

class VideoCashTest : public MenusFixture {
 protected:
  void SetUp() override {
    MenusFixture::SetUp();
    startAds();
    // These two keys keep the daily reward panel from opening by itself, so the main panel with
    // the button is in view.
    prefs_->setInt("FirstLaunch", 1);
    prefs_->setInt("DayCal", 7);
    prefs_->setInt("cash", 500);
    load("MainMenu");
    frames(1);
    mixer_->clearPlays();
  }
  // Lets the video play out and the headless run close it.
  void watch() { seconds(ads_->config().headlessCloseSeconds + 0.1); }
  size_t subscribers() const { return _AdsManager::_rewardedAdReward.subscriberCount(); }
  RewardScript& script() { return component<RewardScript>("/FreeCash"); }
};

TEST_F(VideoCashTest, OneCompletedVideoPaysOneHundredOnce) {
  ASSERT_TRUE(click("FreeCoins"));
  EXPECT_EQ(plays("Click"), 1u);
  watch();
  EXPECT_EQ(cash(), 600);
  EXPECT_EQ(script().cash, 500);
  EXPECT_EQ(subscribers(), 0u) << "paid and unsubscribed until the next press";
  _AdsManager::_rewardedAdReward.raise();  // a reward another screen earned
  EXPECT_EQ(cash(), 600);
}

TEST_F(VideoCashTest, TwoPressesBeforeTheVideoEndsStillPayOnce) {
  ASSERT_TRUE(click("FreeCoins"));
  ASSERT_TRUE(click("FreeCoins"));
  EXPECT_EQ(subscribers(), 1u);
  watch();
  EXPECT_EQ(cash(), 600);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Rewarded), 1u);
}

TEST_F(VideoCashTest, WithoutAVideoReadyThePressOnlyClicksAndTheButtonStaysUsable) {
  // The request has to fail after startAds, so that no video is held when the button is pressed.
  ads_->failNextLoad("sharkgame/rewarded");
  _AdsManager::RequestRewardedAd();
  seconds(1);
  ASSERT_FALSE(_AdsManager::_rewardedAd);
  ASSERT_TRUE(click("FreeCoins"));
  EXPECT_EQ(plays("Click"), 1u);
  watch();
  EXPECT_FALSE(ads_->fullScreen());
  EXPECT_EQ(cash(), 500);

  _AdsManager::RequestRewardedAd();
  seconds(1);
  ASSERT_TRUE(click("FreeCoins"));
  watch();
  EXPECT_EQ(cash(), 600);
}

TEST_F(VideoCashTest, AVideoClosedEarlyOrFailingToShowCostsNothing) {
  ASSERT_TRUE(click("FreeCoins"));
  // Long enough for the close button to appear, but closed before the reward is earned.
  seconds(ads_->config().closeButtonSeconds + 0.1);
  ASSERT_TRUE(ads_->clickClose());
  seconds(1);
  EXPECT_EQ(cash(), 500);

  ads_->failNextShow();
  ASSERT_TRUE(click("FreeCoins"));
  seconds(1);
  EXPECT_FALSE(ads_->fullScreen());
  EXPECT_EQ(cash(), 500);

  ASSERT_TRUE(click("FreeCoins")) << "the button is usable again";
  watch();
  EXPECT_EQ(cash(), 600);
}

TEST_F(VideoCashTest, LeavingTheMenuDuringTheVideoPaysNothingAndLeavesNoSubscriber) {
  ASSERT_TRUE(click("FreeCoins"));
  seconds(1);
  load("SharkSelection");
  EXPECT_EQ(subscribers(), 0u);
  watch();
  EXPECT_EQ(cash(), 500);
}

TEST_F(VideoCashTest, AScriptSwitchedOffByItsOwnFlagDropsItsButtonSubscriptionWhenDestroyed) {
  // The script is already off when the press handler subscribes it, so being switched off cannot
  // remove this subscription; destruction has to.
  script().setEnabled(false);
  EXPECT_EQ(subscribers(), 0u);
  call(script(), "OnVideoCalling");
  EXPECT_EQ(subscribers(), 1u);
  engine_->destroy(object("/FreeCash"));
  frames(1);
  EXPECT_EQ(subscribers(), 0u);
  watch();
  EXPECT_EQ(cash(), 500);
}

}  // namespace
