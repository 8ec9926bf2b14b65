/*
 * Checks the top banners (left, right and centre) and the native banner: how they move through
 * their tiers on failure, when they are visible and what happens to their views. Each position has
 * a slot per tier, and the top positions share one tier number. Fill rates and latencies are set
 * before the manager starts, then time is moved on and the slots are compared with the sandbox's
 * own list of banners. Several tests end by checking that no call reached a destroyed view.
 */
#include <gtest/gtest.h>
#include <set>

#include "AdsManagerFixture.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdsVerb;

using BannerTest = AdsManagerFixture;

TEST_F(BannerTest, ATopBannerFailureMovesTheSharedTierForThePositionsRequestedAfterIt) {
  setUnit("sharkgame/banner/high", 0, 0.05);  // fails before the top-right request goes out
  startAds({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
  seconds(0.5);

  // The failed left view keeps slot 0, but its failure has moved the shared tier to 1. Right and
  // centre are requested after that, so they fill slot 1 with the medium unit and leave slot 0
  // empty.
  EXPECT_TRUE(_AdsManager::_bannerLeft0);
  EXPECT_FALSE(_AdsManager::_bannerRight0);
  EXPECT_FALSE(_AdsManager::_bannerCenter0);
  // Fatal, because the state of these slots is dereferenced below.
  ASSERT_TRUE(_AdsManager::_bannerRight1);
  ASSERT_TRUE(_AdsManager::_bannerCenter1);
  EXPECT_EQ(banner(_AdsManager::_bannerRight1)->unitId, "sharkgame/banner/medium");
  EXPECT_EQ(banner(_AdsManager::_bannerCenter1)->unitId, "sharkgame/banner/medium");
  EXPECT_EQ(_AdsManager::bannerNo, 1);
  EXPECT_TRUE(engine.log().contains("Banner view failed to load an ad with error : No fill"));

  // The tier-1 view is the one the centre's show and hide reach.
  EXPECT_FALSE(banner(_AdsManager::_bannerCenter1)->onScreen());
  _AdsManager::ShowBannerCenter();
  EXPECT_TRUE(banner(_AdsManager::_bannerCenter1)->onScreen());
  _AdsManager::HideBannerCenter();
  EXPECT_FALSE(banner(_AdsManager::_bannerCenter1)->onScreen());
  _AdsManager::DestroyBannerCenter();
  EXPECT_FALSE(_AdsManager::_bannerCenter1);
  EXPECT_TRUE(ads.misuses().empty());
}

TEST_F(BannerTest, TheBannerLoadFailureIsAnErrorLine) {
  setUnit("sharkgame/banner/high", 0, 0.05);
  startAds();
  const auto& lines = engine.log().captured();
  auto it = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
    return l.text == "Banner view failed to load an ad with error : No fill";
  });
  // Must stop the test when the line is absent, since the next check dereferences the iterator.
  ASSERT_NE(it, lines.end());
  EXPECT_TRUE(it->error);
}

TEST_F(BannerTest, TopBannersLoadHiddenAndShowOnlyWithTheBannerSwitch) {
  // The response leaves out Banner_Enabler. The top banners are still requested and filled, but
  // their show calls have no effect, while the native banner shows without that switch.
  startAds();
  seconds(0.5);
  ASSERT_TRUE(_AdsManager::_bannerCenter0 && _AdsManager::_bannerNativeView0);
  EXPECT_TRUE(banner(_AdsManager::_bannerCenter0)->filled);
  _AdsManager::ShowBannerCenter();
  _AdsManager::ShowBannerLeft();
  // Covers the native banner as well, which has not been shown at this point.
  for (const auto& b : ads.banners()) EXPECT_FALSE(b.onScreen()) << b.unitId;
  _AdsManager::ShowNativeAds();
  EXPECT_TRUE(banner(_AdsManager::_bannerNativeView0)->onScreen());
}

TEST_F(BannerTest, TheNativeBannerIsHiddenAgainWhenItsLoadCompletes) {
  // The steps of startAds are written out because its wait of 0.7 s could already complete the
  // load; here the show must come while it is pending.
  startManager();
  respond({{"Ads_Enabler", true}});
  seconds(0.2);  // the native request has just gone out
  ASSERT_TRUE(_AdsManager::_bannerNativeView0);
  _AdsManager::ShowNativeAds();
  // Tests the visible flag, since the view has no ad yet. Once the load completes, the same flag
  // must be off although nobody called hide.
  EXPECT_TRUE(banner(_AdsManager::_bannerNativeView0)->visible);
  seconds(0.5);
  EXPECT_TRUE(banner(_AdsManager::_bannerNativeView0)->filled);
  EXPECT_FALSE(banner(_AdsManager::_bannerNativeView0)->visible);
}

TEST_F(BannerTest, RepeatedNativeFailuresCycleThroughTheTiersOneViewAtATime) {
  for (const char* unit :
       {"sharkgame/native-banner/high", "sharkgame/native-banner/medium", "sharkgame/native-banner/optimize"})
    setUnit(unit, 0, 0.1);
  startManager();
  respond({{"Ads_Enabler", true}});
  // One round takes three failures of 0.1 s, then a wait of 1 s follows. Two rounds' worth of
  // tiers up to the second "medium" therefore fit into 1.8 s, including the delay before the first
  // request.
  seconds(1.8);  // the second round starts a second after the first one failed

  std::vector<std::string> native;
  std::set<eng::AdId> live;
  size_t mostAtOnce = 0;
  for (const auto& r : records) {
    if (r.format != AdFormat::Banner || r.unitId.find("native") == std::string::npos) continue;
    if (r.verb == AdsVerb::Request) {
      native.push_back(r.unitId.substr(r.unitId.rfind('/') + 1));
      live.insert(r.ad);
    } else if (r.verb == AdsVerb::Destroy) {
      native.push_back("destroy");
      live.erase(r.ad);
    }
    // Measured after each record, so a request made before the old view was destroyed would show
    // up as 2.
    mostAtOnce = std::max(mostAtOnce, live.size());
  }
  // Guards the range of nine entries taken below.
  ASSERT_GE(native.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(native.begin(), native.begin() + 9),
            (std::vector<std::string>{"high", "destroy", "medium", "destroy", "optimize", "destroy", "high", "destroy",
                                      "medium"}));
  EXPECT_EQ(mostAtOnce, 1u);
  EXPECT_TRUE(ads.misuses().empty());
}

TEST_F(BannerTest, WhenEveryNativeTierFailsTheRoundsBackOffAndStopUntilTheNextShow) {
  const double latency = 0.1;
  for (const char* unit :
       {"sharkgame/native-banner/high", "sharkgame/native-banner/medium", "sharkgame/native-banner/optimize"})
    setUnit(unit, 0, latency);
  startManager();
  respond({{"Ads_Enabler", true}});
  // The eight waits add up to 183 s and the nine rounds to 2.7 s, so about 200 s remain in which a
  // further retry would be noticed.
  seconds(400);

  std::vector<double> roundStarts;
  size_t requests = 0;
  for (const auto& r : records) {
    if (r.verb != AdsVerb::Request || r.unitId.find("native") == std::string::npos) continue;
    ++requests;
    if (r.unitId.ends_with("/high")) roundStarts.push_back(r.gameTime);
  }
  ASSERT_EQ(roundStarts.size(), 1u + AdRetry::kMaxRetries) << "the first round and one per retry";
  // Each round asks for high, medium and optimize once.
  EXPECT_EQ(requests, 3 * roundStarts.size());
  // The wait doubles from 1 s and is capped at 60 s. The list needs one entry per retry, so
  // raising kMaxRetries means extending it.
  const double waits[] = {1, 2, 4, 8, 16, 32, 60, 60};
  // The gap between two starts is the failing round plus the wait after it: for round 3 that is
  // 0.3 + 4 = 4.3 s.
  for (size_t i = 1; i < roundStarts.size(); ++i)
    EXPECT_NEAR(roundStarts[i] - roundStarts[i - 1], 3 * latency + waits[i - 1], 0.05) << "round " << i;

  _AdsManager::ShowNativeAds();
  frames(1);
  // The list holds the whole run, as nothing has read it before; its last entry is the request
  // made by the show.
  EXPECT_EQ(newRequests().back(), "banner sharkgame/native-banner/high 215x215 bottom-right")
      << "wanting the banner again starts a fresh round";
}

TEST_F(BannerTest, HidingABannerIsLoggedLikeEveryOtherCall) {
  startAds({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
  // Drops the start-up records, so the last one can only come from the two calls below.
  records.clear();
  _AdsManager::ShowBannerCenter();
  _AdsManager::HideBannerCenter();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().verb, AdsVerb::Hide);
  std::string line = eng::AdsLogWriter::format(records.back());
  EXPECT_NE(line.find(" hide banner "), std::string::npos) << line;
}

TEST_F(BannerTest, ANativeRequestOnAFilledSlotDestroysTheViewAndEmptiesTheSlot) {
  startAds();
  seconds(0.5);
  ASSERT_TRUE(_AdsManager::_bannerNativeView0);
  // The id is kept because the slot is about to be emptied, and the check that the view is gone
  // needs it.
  eng::AdId old = _AdsManager::_bannerNativeView0->id();
  // Called to skip the start-up requests, so that the later call reports new ones alone.
  newRequests();
  _AdsManager::RequestNativeBannerAd();
  EXPECT_FALSE(ads.isLive(old));
  EXPECT_FALSE(_AdsManager::_bannerNativeView0);
  EXPECT_TRUE(newRequests().empty());  // no new banner is requested
  _AdsManager::ShowNativeAds();
  _AdsManager::HideNativeAds();
  _AdsManager::DestroyNativeAd();
  EXPECT_TRUE(ads.misuses().empty());  // nothing reached the destroyed view
}

TEST_F(BannerTest, WithAdsSwitchedOffShowHideAndDestroyDoNothing) {
  startAds({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
  seconds(0.5);
  // The banner switch stays on, so it is the ads switch alone that blocks the calls.
  respond({{"Ads_Enabler", false}, {"Banner_Enabler", true}});
  _AdsManager::ShowNativeAds();
  _AdsManager::ShowBannerLeft();
  _AdsManager::DestroyBannerRight();
  _AdsManager::DestroyNativeAd();
  for (const auto& b : ads.banners()) EXPECT_FALSE(b.onScreen()) << b.unitId;
  // The destroy calls are ignored too: the slots stay filled and no banner is destroyed in the
  // whole test.
  EXPECT_TRUE(_AdsManager::_bannerRight0 && _AdsManager::_bannerNativeView0);
  EXPECT_EQ(count(AdsVerb::Destroy, AdFormat::Banner), 0u);
}

TEST_F(BannerTest, ANewTopBannerNeverStaysUpBehindALowerTiersView) {
  startAds();
  seconds(0.5);
  // Sets the tier by hand, as a failure would, while the first view is still alive in slot 0. The
  // new view then goes to slot 1, and it must be hidden although the hide finds slot 0 first.
  _AdsManager::bannerNo = 1;
  _AdsManager::RequestBannerAdLeft();  // slot 0 still holds the first view, which the hide reaches
  ASSERT_TRUE(_AdsManager::_bannerLeft1);
  seconds(0.5);
  EXPECT_TRUE(banner(_AdsManager::_bannerLeft1)->filled);
  EXPECT_FALSE(banner(_AdsManager::_bannerLeft1)->onScreen());
}

TEST_F(BannerTest, OperationsBeforeAnyBannerExistsDoNothing) {
  startManager();
  _AdsManager::HideBannerCenter();
  _AdsManager::ShowBannerCenter();
  _AdsManager::DestroyBannerLeft();
  _AdsManager::HideNativeAds();
  _AdsManager::ShowNativeAds();
  _AdsManager::DestroyNativeAd();
  _AdsManager::RequestNativeBannerAd();  // the SDK was never started: nothing to request through
  frames(1);
  // An empty record list shows that none of the calls got as far as the network, which is stricter
  // than finding no banner afterwards.
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(ads.banners().empty());
}

}  // namespace
}  // namespace adstest
