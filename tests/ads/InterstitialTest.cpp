/*
 * Checks how _AdsManager picks, requests and shows interstitials from three tiers, each with its
 * own unit and static slot. The tests decide which units fill, let frames or seconds pass, call
 * the manager and then compare intersNo, the slots and the requests made. The index names the tier
 * to request next, while a show can use an ad from another tier's slot. Fill settings have to be
 * in place before start(), because the start-up sequence already requests tier 0.
 */
#include <gtest/gtest.h>

#include "AdsManagerFixture.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdsVerb;

const std::string kHigh = "sharkgame/interstitial/high";
const std::string kMedium = "sharkgame/interstitial/medium";
const std::string kOptimize = "sharkgame/interstitial/optimize";

class InterstitialTest : public AdsManagerFixture {
 protected:
  // Leaves the start-up load half a second to finish and then discards the start-up requests, so
  // that a test's first comparison sees just what its own calls caused.
  void start() {
    startAds();
    seconds(0.5);
    newRequests();
  }
  // Reading uses up the pending requests of all formats, not just interstitials, so a bare call
  // also serves to clear them. The prefix with its space is 13 characters: "interstitial
  // sharkgame/interstitial/high" becomes "sharkgame/interstitial/high".
  std::vector<std::string> interstitialRequests() {
    std::vector<std::string> out;
    for (const auto& r : newRequests())
      if (r.rfind("interstitial ", 0) == 0) out.push_back(r.substr(13));
    return out;
  }
  int filledSlots() {
    return bool(_AdsManager::_interstitial0) + bool(_AdsManager::_interstitial1) + bool(_AdsManager::_interstitial2);
  }
};

TEST_F(InterstitialTest, ThreeFailedShowAttemptsMoveTheTierRoundOnceEach) {
  for (const auto& unit : {kHigh, kMedium, kOptimize}) setUnit(unit, 0);
  start();
  struct Step {
    int tier;
    std::string requested;
  };
  // With nothing loaded, a show moves the index on and requests that tier at once: 0 to 1, 1 to 2,
  // then 2 back to 0.
  for (Step s : {Step{1, kMedium}, Step{2, kOptimize}, Step{0, kHigh}}) {
    _AdsManager::ShowInterstitial();
    EXPECT_EQ(_AdsManager::intersNo, s.tier);
    EXPECT_EQ(interstitialRequests(), std::vector<std::string>{s.requested});
    // Gives the load just requested time to fail, so the zero below is its result and not a load
    // still under way.
    seconds(0.5);
    EXPECT_EQ(filledSlots(), 0);
  }
  EXPECT_EQ(count(AdsVerb::Show, AdFormat::Interstitial), 0u);
}

TEST_F(InterstitialTest, AStartUpFailureMovesOnAtTheFirstBreakAndTheNextBreakShowsTier1) {
  setUnit(kHigh, 0);
  start();
  _AdsManager::ShowInterstitial();
  EXPECT_FALSE(ads.fullScreen());
  EXPECT_EQ(_AdsManager::intersNo, 1);
  EXPECT_EQ(interstitialRequests(), std::vector<std::string>{kMedium});
  seconds(0.5);
  _AdsManager::ShowInterstitial();
  frames(1);
  ASSERT_TRUE(showing(AdFormat::Interstitial));
  EXPECT_EQ(ads.fullScreen()->unitId, kMedium);
}

TEST_F(InterstitialTest, ATier0LoadThatCompletesAfterTheIndexMovedStillFillsSlot0AndShowsFirst) {
  setUnit(kHigh, 1, 3);
  start();
  _AdsManager::ShowInterstitial();  // nothing loaded yet: on to tier 1
  ASSERT_EQ(_AdsManager::intersNo, 1);
  EXPECT_EQ(interstitialRequests(), std::vector<std::string>{kMedium});
  // Long enough for the slow tier-0 load, which takes 3 seconds. Its result goes to the slot of
  // the tier it was started for, not to the one intersNo names by then.
  seconds(3);
  ASSERT_TRUE(_AdsManager::_interstitial0);
  ASSERT_TRUE(_AdsManager::_interstitial1);
  // Both slots are filled and intersNo is 1, yet slot 0 wins: a loaded ad of a lower tier goes
  // first.
  _AdsManager::ShowInterstitial();
  frames(1);
  ASSERT_TRUE(showing(AdFormat::Interstitial));
  EXPECT_EQ(ads.fullScreen()->unitId, kHigh);

  // Closed, the spent tier-0 ad leaves its slot and the current tier is requested again.
  ads.close();
  frames(1);
  EXPECT_FALSE(_AdsManager::_interstitial0);
  EXPECT_EQ(_AdsManager::intersNo, 1);
  EXPECT_EQ(interstitialRequests(), std::vector<std::string>{kMedium});
  seconds(0.5);
  _AdsManager::ShowInterstitial();
  frames(1);
  ASSERT_TRUE(showing(AdFormat::Interstitial));  // breaks keep getting their ads
  EXPECT_EQ(ads.fullScreen()->unitId, kMedium);
}

TEST_F(InterstitialTest, AnAdShownAndClosedIsReplacedFromTheSameTier) {
  start();
  _AdsManager::ShowInterstitial();
  frames(1);
  // The id is taken while the ad is up, since after the close there is no full-screen ad to ask
  // for it.
  eng::AdId shown = ads.fullScreen()->id;
  ads.close();
  frames(1);
  EXPECT_FALSE(ads.isLive(shown));
  EXPECT_EQ(_AdsManager::intersNo, 0);
  EXPECT_EQ(interstitialRequests(), std::vector<std::string>{kHigh});
}

TEST_F(InterstitialTest, AFailedShowMovesToTheNextTierAndDropsEveryLoadedAd) {
  start();
  // Setting the index by hand fills slot 2 beside the start-up ad in slot 0, so the failure has
  // two loaded ads to drop.
  _AdsManager::intersNo = 2;
  _AdsManager::RequestInterstitialAd(false);
  seconds(0.5);
  ASSERT_EQ(filledSlots(), 2);
  // Clears the tier-2 request, leaving the one made after the failed show to be compared below.
  interstitialRequests();
  ads.failNextShow();
  _AdsManager::ShowInterstitial();
  frames(1);
  // The index moves on from 2, not from the slot whose ad was tried, and so wraps round to 0.
  EXPECT_EQ(_AdsManager::intersNo, 0);
  EXPECT_EQ(filledSlots(), 0);
  EXPECT_EQ(interstitialRequests(), std::vector<std::string>{kHigh});
  EXPECT_TRUE(ads.misuses().empty());
}

TEST_F(InterstitialTest, RequestWithShowMovesStraightOnWhenNothingIsLoaded) {
  // Loads of one second keep the earlier tiers pending while the calls below move the index past
  // them.
  for (const auto& unit : {kHigh, kMedium}) setUnit(unit, 1, 1);
  startAds();
  newRequests();
  _AdsManager::OnRequestInterstialAgaing();  // drops the start-up load's slot, requests tier 1
  interstitialRequests();
  _AdsManager::RequestInterstitialAd(true);
  EXPECT_EQ(_AdsManager::intersNo, 2);
  // The call requests kMedium again for the current tier 1, finds nothing to show, moves to 2 and
  // requests kOptimize, all without a frame passing.
  EXPECT_EQ(interstitialRequests(), (std::vector<std::string>{kMedium, kOptimize}));
  seconds(1);
  // The loads started for the earlier tiers still fill their own slots.
  EXPECT_TRUE(_AdsManager::_interstitial0);
  EXPECT_TRUE(_AdsManager::_interstitial1);
  EXPECT_TRUE(_AdsManager::_interstitial2);
  EXPECT_TRUE(ads.misuses().empty());
}

TEST_F(InterstitialTest, WithAdsSwitchedOffTheShowDoesNothingAtAll) {
  // Empty slots make the check sharp: with ads on, this same show would move intersNo to 1 and
  // request kMedium.
  for (const auto& unit : {kHigh, kMedium, kOptimize}) setUnit(unit, 0);
  start();
  respond({{"Ads_Enabler", false}});
  _AdsManager::ShowInterstitial();
  EXPECT_EQ(_AdsManager::intersNo, 0);
  EXPECT_TRUE(interstitialRequests().empty());
}

TEST_F(InterstitialTest, WhileOneIsUpAnotherBreakShowsNothingAndRequestsNothing) {
  start();
  _AdsManager::ShowInterstitial();
  frames(1);
  eng::AdId up = ads.fullScreen()->id;
  _AdsManager::ShowInterstitial();
  frames(1);
  EXPECT_EQ(ads.fullScreen()->id, up);
  EXPECT_TRUE(interstitialRequests().empty());
  // The second break does not even try a show that the ads service would turn down, so the failure
  // path, which changes tier and drops loaded ads, is not entered.
  EXPECT_EQ(count(AdsVerb::ShowFailed, AdFormat::Interstitial), 0u);
}

}  // namespace
}  // namespace adstest
