/*
 * Checks the start-up sequence of _AdsManager: which ads it requests, in what order and at what
 * game time. The start is brought about by an injected response or by a real fetch of a file, and
 * the requests are read from the ads log or the fixture. The frame in which the SDK reports that
 * it is ready is time zero, and the seven requests follow at steps of 0.1 seconds.
 */
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "AdsManagerFixture.h"
#include "engine/ads/AdsTempDir.h"

namespace adstest {
namespace {

class StartupSequenceTest : public AdsManagerFixture {
 protected:
  // Frames until "Initialization complete." is logged; the game time of that frame, when the sequence
  // started.
  double framesUntilInitialised(int maxFrames) {
    // Steps one frame at a time so that now() is read in the very frame that logged the line;
    // larger steps would blur the base time for the expected offsets. When the frames run out, the
    // test is marked failed and 0 is returned, but the caller carries on.
    for (int i = 0; i < maxFrames; ++i) {
      frames(1);
      if (engine.log().contains("Initialization complete.")) return now();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets a real fetch finish
    }
    ADD_FAILURE() << "the ads SDK never completed its start";
    return 0;
  }

  std::vector<std::string> requestLines(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
      if (line.find(" request ") != std::string::npos) out.push_back(line);
    return out;
  }

  // Builds a log line with the time to three decimals: at(0.12, "app_open x") gives "0.120 request
  // app_open x".
  static std::string at(double t, const std::string& rest) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", t);
    return time + (" request " + rest);
  }

  TempDir dir;
};

TEST_F(StartupSequenceTest, RequestsEachFormatOnceTenthsOfASecondApartOnTheAdsLog) {
  auto log = dir.path() / "ads.log";
  std::string error;
  // The log has to be set up before the manager starts, or the earliest requests could be absent
  // from it.
  ASSERT_TRUE(ads.configure({}, log, error)) << error;
  startManager();
  remote->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}}});
  double started = framesUntilInitialised(10);
  // Runs well beyond the last request at 0.7 seconds. As the whole list is compared, a repeated or
  // extra request would fail the test as well.
  seconds(2);

  EXPECT_EQ(requestLines(log), (std::vector<std::string>{
                                   at(started + 0.1, "app_open sharkgame/app-open"),
                                   at(started + 0.2, "banner sharkgame/native-banner/high 215x215 bottom-right"),
                                   at(started + 0.3, "banner sharkgame/banner/high 320x50 top-left"),
                                   at(started + 0.4, "banner sharkgame/banner/high 320x50 top-right"),
                                   at(started + 0.5, "banner sharkgame/banner/high 320x50 top"),
                                   at(started + 0.6, "interstitial sharkgame/interstitial/high"),
                                   at(started + 0.7, "rewarded sharkgame/rewarded"),
                               }));
}

TEST_F(StartupSequenceTest, ARealFetchOfAFileUrlStartsTheAds) {
  auto on = dir.write("on.json", R"({"Ads_Enabler": true})");
  eng::RemoteConfigSettings settings;
  settings.url = "file:" + on.string();
  // The cache sits in the test's own temporary directory, so a response stored by another run
  // cannot stand in for this fetch.
  settings.cacheFile = dir.path() / "cache.json";
  auto& fetched = engine.addSystem(std::make_unique<eng::RemoteConfig>(engine.log(), settings));
  // This engine's manager finds the fetching service; the fixture's URL-less one is shadowed.
  ASSERT_EQ(engine.system<eng::RemoteConfig>(), &fetched);
  startManager();
  // The fetch takes real time while frames are quick. With at least a millisecond of sleep per
  // frame, 10,000 frames allow it ten seconds or more.
  framesUntilInitialised(10'000);
  seconds(0.7);
  EXPECT_EQ(newRequests().size(), 7u);
}

TEST_F(StartupSequenceTest, TheSequenceStandsStillWhileTheGameIsPaused) {
  startManager();
  respond({{"Ads_Enabler", true}});
  // The waits between requests count scaled game time, so at scale 0 they make no progress,
  // however many frames run.
  engine.time().setTimeScale(0);
  seconds(5);
  EXPECT_TRUE(newRequests().empty());
  engine.time().setTimeScale(1);
  // The last request is due at 0.7; the extra 0.02 leaves room for it to fall on a frame slightly
  // later.
  seconds(0.72);
  EXPECT_EQ(newRequests().size(), 7u);
}

TEST_F(StartupSequenceTest, TestModeRequestsTheTestIdentifierOfEachFormat) {
  startAds({{"Ads_Enabler", true}, {"TestAds_Enabler", true}});
  EXPECT_EQ(newRequests(), (std::vector<std::string>{
                               "app_open sandbox-sample/app-open",
                               "banner sandbox-sample/native-banner 215x215 bottom-right",
                               "banner sandbox-sample/banner 320x50 top-left",
                               "banner sandbox-sample/banner 320x50 top-right",
                               "banner sandbox-sample/banner 320x50 top",
                               "interstitial sandbox-sample/interstitial",
                               "rewarded sandbox-sample/rewarded",
                           }));
  // Start-up covered tier 0. The other two tiers must give the same test identifiers, as in test
  // mode the tier makes no difference to the unit.
  for (int tier : {1, 2}) {
    _AdsManager::intersNo = tier;
    _AdsManager::bannerNativeNo = tier;
    _AdsManager::RequestInterstitialAd(false);
    _AdsManager::RequestNativeBannerAd();
    EXPECT_EQ(newRequests(), (std::vector<std::string>{"interstitial sandbox-sample/interstitial",
                                                       "banner sandbox-sample/native-banner 215x215 bottom-right"}));
  }
}

}  // namespace
}  // namespace adstest
