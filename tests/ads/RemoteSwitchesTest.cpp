/*
 * Checks how the remote switches reach _AdsManager and when they start the ads SDK. Each test
 * creates a manager, hands it a response with respond(), lets game time pass and reads the static
 * switches, the SDK state and the recorded ad operations. A response of remote origin stores the
 * switches, and one with ads on also begins the start-up sequence, whose last request comes 0.7
 * seconds later.
 */
#include <gtest/gtest.h>

#include "AdsManagerFixture.h"
#include "engine/ads/AdsSandbox.h"

namespace adstest {
namespace {

using eng::ConfigOrigin;

using RemoteSwitchesTest = AdsManagerFixture;

TEST_F(RemoteSwitchesTest, CachedAndDefaultResponsesChangeNothingAndTheRemoteOneThenApplies) {
  startManager();
  // Test mode and banners start out false, so true values here would show up if a cached or
  // default response were applied. The ads switch is true from the beginning and cannot show that.
  const std::map<std::string, bool> all = {{"Ads_Enabler", true}, {"TestAds_Enabler", true}, {"Banner_Enabler", true}};
  respond(all, ConfigOrigin::Cached);
  respond(all, ConfigOrigin::Defaults);
  seconds(1);
  EXPECT_TRUE(_AdsManager::_adsEnabler);
  EXPECT_FALSE(_AdsManager::TestAds);
  EXPECT_FALSE(_AdsManager::_bannerAdsEnabler);
  EXPECT_FALSE(ads.isInitialized());
  EXPECT_TRUE(records.empty());

  respond(all);
  seconds(0.7);
  EXPECT_TRUE(_AdsManager::TestAds);
  EXPECT_TRUE(_AdsManager::_bannerAdsEnabler);
  EXPECT_TRUE(ads.isInitialized());
  // Seven requests make one full start-up: app open, native banner, three plain banners,
  // interstitial and rewarded.
  EXPECT_EQ(newRequests().size(), 7u);
}

TEST_F(RemoteSwitchesTest, MissingKeysReadAsFalse) {
  startManager();
  // An empty remote response still counts as one: it turns the ads switch from its initial true to
  // false instead of leaving it alone.
  respond({});
  EXPECT_FALSE(_AdsManager::_adsEnabler);
  EXPECT_FALSE(_AdsManager::_testAdDisable);
  EXPECT_FALSE(_AdsManager::_bannerAdsEnabler);
  EXPECT_FALSE(ads.isInitialized());

  respond({{"Ads_Enabler", true}});
  seconds(0.7);
  EXPECT_TRUE(_AdsManager::_adsEnabler);
  EXPECT_FALSE(_AdsManager::TestAds);
  EXPECT_FALSE(_AdsManager::_bannerAdsEnabler);
  EXPECT_EQ(newRequests().size(), 7u);
}

TEST_F(RemoteSwitchesTest, AdsOffWithTestModeOnStartsNothing) {
  startManager();
  respond({{"Ads_Enabler", false}, {"TestAds_Enabler", true}});
  // Well past the 0.7 seconds a start-up needs, so a late request would be caught too.
  seconds(2);
  // The test switch is stored even though ads are off; the ads switch alone decides whether the
  // SDK starts.
  EXPECT_TRUE(_AdsManager::TestAds);
  EXPECT_FALSE(ads.isInitialized());
  EXPECT_TRUE(records.empty());
}

TEST_F(RemoteSwitchesTest, WithoutARemoteResponseNothingIsRequestedWhateverTheScreensCall) {
  startManager();
  seconds(1);
  // The ads switch is true before any response, so it is not what keeps these calls quiet. They
  // run in a state where the SDK has not started, and none may record an operation.
  _AdsManager::HideBannerCenter();
  _AdsManager::HideNativeAds();
  _AdsManager::ShowNativeAds();
  _AdsManager::ShowInterstitial();
  _AdsManager::ShowInterstitial();
  _AdsManager::ShowAppOpenAds_1();
  _AdsManager::ShowRewardedAd();
  engine.notifyPause(true);
  frames(1);
  engine.notifyPause(false);
  seconds(2);
  EXPECT_TRUE(records.empty());
  EXPECT_FALSE(ads.isInitialized());
  // Looks for fragments of ads messages, so that a screen's call is seen to leave no trace in the
  // log either.
  for (const char* adsLine : {"Initialization complete.", "Banner view", "Interstitial ad", "Ads sandbox"})
    EXPECT_FALSE(engine.log().contains(adsLine)) << adsLine;
}

TEST_F(RemoteSwitchesTest, EveryRemoteResponseWithAdsOnStartsTheSdkAgain) {
  startAds();
  seconds(0.5);
  newRequests();
  // Turning test mode on gives the second run other identifiers than the first, which shows that
  // the switches are read anew at each start.
  respond({{"Ads_Enabler", true}, {"TestAds_Enabler", true}});
  seconds(0.7);
  // The second run finds the native slot filled: it destroys that view and requests no new one.
  EXPECT_EQ(newRequests(),
            (std::vector<std::string>{
                "app_open sandbox-sample/app-open", "banner sandbox-sample/banner 320x50 top-left",
                "banner sandbox-sample/banner 320x50 top-right", "banner sandbox-sample/banner 320x50 top",
                "interstitial sandbox-sample/interstitial", "rewarded sandbox-sample/rewarded"}));
  EXPECT_FALSE(_AdsManager::_bannerNativeView0);
  // Counts over the whole captured log: one line from startAds() and one from the second response.
  EXPECT_EQ(std::count_if(engine.log().captured().begin(), engine.log().captured().end(),
                          [](const auto& l) { return l.text == "Initialization complete."; }),
            2);
}

TEST_F(RemoteSwitchesTest, AManagerGoneBeforeTheResponseIsNotReached) {
  startManager();
  engine.destroy(manager->gameObject());
  frames(1);
  respond({{"Ads_Enabler", true}});
  seconds(1);
  EXPECT_FALSE(ads.isInitialized());
  EXPECT_TRUE(_AdsManager::_adsEnabler);  // untouched: nobody listened
}

TEST_F(RemoteSwitchesTest, ASecondManagerAliveAtTheSameTimeStaysIdle) {
  startManager();
  // startManager() points manager at the new object, so the first pointer is kept to prove that
  // two different managers exist.
  _AdsManager* first = manager;
  startManager();
  respond({{"Ads_Enabler", true}});
  seconds(0.7);
  EXPECT_NE(first, manager);
  EXPECT_EQ(newRequests().size(), 7u);  // one start-up sequence, not two
}

}  // namespace
}  // namespace adstest
