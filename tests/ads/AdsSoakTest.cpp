/*
 * Puts the manager through a long random run and checks its rules while it happens. Two checks
 * work together: an observer judges each network record as it arrives, and checkSlots inspects the
 * manager's static slots after each operation. Both report through fail, which collects messages
 * instead of stopping at once, and the loop ends when it sees the first one. The totals at the end
 * show that rewards match notifications and that the run reached the situations it is meant to
 * test.
 */
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

#include "AdsManagerFixture.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdsVerb;

// Target of the reward events. It is subscribed by reference to the object, so it has to stay in
// place while subscribed.
struct RaiseCounter {
  int raised = 0;
  void hit() { ++raised; }
};

// Ten thousand random ad operations against a network that fails loads and shows at random. Checked
// throughout: no destroyed ad is shown or even reached, no slot of the manager holds a destroyed ad,
// every reward comes from a video that played its full countdown, no video rewards twice, and every
// reward notification answers one such video.
class AdsSoakTest : public AdsManagerFixture {
 protected:
  void SetUp() override {
    eng::AdsSandboxConfig config;
    // By default six loads in ten fill, after 0.3 s.
    config.defaults = {0.6, 0.3, "No fill", 0.15};
    config.closeButtonSeconds = 0.4;
    config.rewardedSeconds = 1.0;
    config.headlessCloseSeconds = 1.4;
    // These two units fill one load in ten and answer after 0.05 s, so failures at their tiers are
    // frequent and quick.
    for (const char* unit : {"sharkgame/native-banner/medium", "sharkgame/interstitial/optimize"})
      config.units[unit] = {0.1, 0.05};
    ads.setConfig(config);
    // Added beside the fixture's recording observer, so a broken rule is noted when its record
    // arrives, even in the middle of an operation.
    ads.addObserver([this](const eng::AdsLogRecord& r) { check(r); });
    _AdsManager::_rewardedAdReward.subscribe(RewardSubscriber::of<&RaiseCounter::hit>(rewarded));
    _AdsManager::_rewardedInterstitalAdReward.subscribe(RewardSubscriber::of<&RaiseCounter::hit>(rewardedInterstitial));
  }

  // Follows each ad by its id through show, reward, close and destroy. The sets only grow, so the
  // checks rely on ids not being used again within a run.
  void check(const eng::AdsLogRecord& r) {
    switch (r.verb) {
      case AdsVerb::Show:
        if (destroyed.count(r.ad)) fail("shown after its destroy: ad " + std::to_string(r.ad));
        // Banners are left out because the times are needed only to judge rewards, which come from
        // full-screen videos.
        if (r.format != AdFormat::Banner) shownAt[r.ad] = r.gameTime;
        break;
      case AdsVerb::Reward: {
        auto shown = shownAt.find(r.ad);
        // A reward counts only between the show and the close of its ad. With a countdown of 1.0
        // s, a video shown at 10.00 may reward at 11.00 but not at 10.98; the 1e-9 absorbs
        // rounding in the summed frame times.
        if (shown == shownAt.end() || closed.count(r.ad))
          fail("reward without a video on screen");
        else if (r.gameTime - shown->second < ads.config().rewardedSeconds - 1e-9)
          fail("reward before the countdown ended");
        if (++rewardsOf[r.ad] > 1) fail("second reward for ad " + std::to_string(r.ad));
        // Counted even when a check above failed, so the totals follow the network's records and
        // not the verdicts on them.
        ++(r.format == AdFormat::Rewarded ? rewardedVideos : rewardedInterstitialVideos);
        break;
      }
      case AdsVerb::Closed: closed.insert(r.ad); break;
      case AdsVerb::Destroy: destroyed.insert(r.ad); break;
      default: break;
    }
  }
  void fail(const std::string& what) {
    // The limit keeps one broken rule from filling the list with repeats.
    if (violations.size() < 20) violations.push_back(std::to_string(now()) + ": " + what);
  }

  void checkSlots() {
    // Generic because the slots hold different ad types; all it needs is an optional whose content
    // has an id. An empty slot is fine, a filled one must refer to a live ad.
    auto live = [&](const auto& slot, const char* name) {
      if (slot && !ads.isLive(slot->id())) fail(std::string(name) + " holds a destroyed ad");
    };
    using M = _AdsManager;
    live(M::_bannerLeft0, "_bannerLeft0"), live(M::_bannerLeft1, "_bannerLeft1"), live(M::_bannerLeft2, "_bannerLeft2");
    live(M::_bannerRight0, "_bannerRight0"), live(M::_bannerRight1, "_bannerRight1");
    live(M::_bannerRight2, "_bannerRight2"), live(M::_bannerCenter0, "_bannerCenter0");
    live(M::_bannerCenter1, "_bannerCenter1"), live(M::_bannerCenter2, "_bannerCenter2");
    live(M::_bannerNativeView0, "_bannerNativeView0"), live(M::_bannerNativeView1, "_bannerNativeView1");
    live(M::_bannerNativeView2, "_bannerNativeView2"), live(M::_interstitial0, "_interstitial0");
    live(M::_interstitial1, "_interstitial1"), live(M::_interstitial2, "_interstitial2");
    live(M::_appOpenAd, "_appOpenAd"), live(M::_rewardedAd, "_rewardedAd");
    live(M::_rewardedInterstitialAd, "_rewardedInterstitialAd");
    // A notification may arrive later than the network's reward, so fewer notifications than
    // videos is normal here. More would mean a reward nobody earned. Equality is checked after the
    // final wait.
    if (rewarded.raised > rewardedVideos) fail("a reward notification without a completed video");
    if (rewardedInterstitial.raised > rewardedInterstitialVideos) fail("a rewarded interstitial notification too many");
  }

  std::set<eng::AdId> destroyed, closed;
  std::map<eng::AdId, double> shownAt;
  std::map<eng::AdId, int> rewardsOf;
  int rewardedVideos = 0, rewardedInterstitialVideos = 0;
  RaiseCounter rewarded, rewardedInterstitial;
  std::vector<std::string> violations;
};

TEST_F(AdsSoakTest, TenThousandRandomOperations) {
  using M = _AdsManager;
  // The fixed seed repeats the same sequence of choices with the same standard library, so a
  // failure can be reproduced. Adding or reordering operations changes the sequence.
  std::mt19937 rng(20240611);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto coin = [&] { return pick(2) == 1; };
  const std::string units[] = {"sharkgame/interstitial/high",  "sharkgame/rewarded",    "sharkgame/app-open",
                               "sharkgame/native-banner/high", "sharkgame/banner/high", "sandbox-sample/rewarded"};

  // Frames carry most of the weight, so that videos get the time to play out between interruptions.
  auto wait = [&] { frames(1 + pick(30)); };
  // Entries are drawn with equal chance, so repeating the wait is what gives it weight: 16 of 35
  // draws. One wait lasts 1 to 30 frames, at most 0.6 s, so a single wait cannot complete the 1.0
  // s countdown.
  const std::vector<std::function<void()>> operations = {
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      wait,
      [&] { M::ShowInterstitial(); },
      [&] { M::RequestInterstitialAd(coin()); },
      [&] { M::OnRequestInterstialAgaing(); },
      [&] {
        // Unsubscribing first leaves one subscription whether or not an earlier one is still
        // there, so one video is not counted twice.
        M::_rewardedAdReward.unsubscribe(RewardSubscriber::of<&RaiseCounter::hit>(rewarded));
        M::_rewardedAdReward.subscribe(RewardSubscriber::of<&RaiseCounter::hit>(rewarded));
        M::ShowRewardedAd();
      },
      [&] { M::RequestRewardedAd(); },
      [&] { M::ShowNativeAds(); },
      [&] { M::HideNativeAds(); },
      [&] { M::DestroyNativeAd(); },
      [&] { M::RequestNativeBannerAd(); },
      [&] {
        // Twelve top-banner calls share one entry, so together they are drawn as often as a single
        // other operation. The bound in pick must match the length of this array.
        const std::function<void()> top[] = {M::RequestBannerAdLeft, M::RequestBannerAdRight, M::RequestBannerAdCenter,
                                             M::ShowBannerLeft,      M::ShowBannerRight,      M::ShowBannerCenter,
                                             M::HideBannerLeft,      M::HideBannerRight,      M::HideBannerCenter,
                                             M::DestroyBannerLeft,   M::DestroyBannerRight,   M::DestroyBannerCenter};
        top[pick(12)]();
      },
      [&] { M::RequestAppOpenAd(); },
      [&] { coin() ? M::ShowAppOpenAd() : M::ShowAppOpenAds_1(); },
      [&] { engine.notifyPause(coin()); },
      [&] { localTime += std::chrono::minutes(pick(300)); },
      [&] {
        int what = pick(3);
        if (what == 0) ads.clickClose();
        if (what == 1) ads.close();
        if (what == 2) ads.clickAd();
      },
      [&] { coin() ? ads.failNextShow() : ads.failNextLoad(units[pick(6)]); },
      [&] { M::RequestRewardedInterstitialAd(); },  // fills only in test mode: its live identifier is empty
      [&] { M::ShowRewardedInterstitialVideo(); },
      [&] {
        // Ads stay enabled in three responses out of four, so most of the run has ads to work with
        // while switching off and on is still covered.
        respond({{"Ads_Enabler", pick(4) != 0}, {"TestAds_Enabler", coin()}, {"Banner_Enabler", coin()}});
      },
  };

  startAds({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
  // Stops at the first violation, so the message belongs to the operation just made and not to its
  // consequences.
  for (int i = 0; i < 10'000 && violations.empty(); ++i) {
    operations[pick(static_cast<int>(operations.size()))]();
    checkSlots();
  }
  // An ad still on screen is closed first, so that the wait below is not spent behind it.
  ads.close();
  seconds(5);  // every reward already earned reaches its notification
  checkSlots();

  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(violations.empty()) << violations.front();
  EXPECT_TRUE(ads.misuses().empty()) << ads.misuses().front();
  // With the run settled, the counts must be equal: a lower number here is a reward that was
  // earned but not announced.
  EXPECT_EQ(rewarded.raised, rewardedVideos);
  EXPECT_EQ(rewardedInterstitial.raised, rewardedInterstitialVideos);
  // The run exercised what it checks.
  EXPECT_GT(rewardedVideos, 10);
  EXPECT_GT(rewardedInterstitialVideos, 5);
  // These lower bounds guard against a run that passes because little happened. After a change to
  // the weights, the seed or the fill rates they may need a new look.
  EXPECT_GT(count(AdsVerb::Show, AdFormat::Interstitial), 30u);
  EXPECT_GT(count(AdsVerb::Destroy, AdFormat::Interstitial), 100u);
  EXPECT_GT(count(AdsVerb::ShowFailed, AdFormat::Rewarded), 10u);
  EXPECT_GT(count(AdsVerb::Destroy, AdFormat::Banner), 200u);
}

}  // namespace
}  // namespace adstest
