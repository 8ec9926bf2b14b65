/*
 * Runs the game program itself, headless, and checks the ads start-up from outside through its
 * exit code, error output and ads log. Each test works in a fresh directory and passes the remote
 * configuration or ads sandbox file on the command line. The cases are a remote switch that is on,
 * no remote configuration, and a sandbox file with a wrong value.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "RunProgram.h"

using apptest::freshDir;
using apptest::runGame;

namespace {

struct LogLine {
  double time;
  std::string verb, format, rest;
};

// Splits each line into time, verb, format and remainder. From "0.300 request banner unit 320x50
// top-left" the first three are 0.3, request and banner, and rest is " unit 320x50 top-left", with
// its leading space.
std::vector<LogLine> readAdsLog(const std::filesystem::path& p) {
  std::vector<LogLine> out;
  std::istringstream in(apptest::slurp(p));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    LogLine l;
    ls >> l.time >> l.verb >> l.format;
    std::getline(ls, l.rest);
    out.push_back(l);
  }
  return out;
}

// The fetch runs on a worker thread in real time while headless frames run far faster, so the run is
// long enough in frames to be sure the response has arrived well before it ends.
TEST(AdsStartUpTest, RemoteSwitchOnStartsTheSdkAndRequestsEachFormatATenthApart) {
  auto dir = freshDir("ads-on");
  std::ofstream(dir / "on.json") << R"({"Ads_Enabler": true})";
  auto adsLog = dir / "ads.log";
  // At 0.02 seconds a frame, 20,000 frames are 400 seconds of game time.
  auto r = runGame({"--headless", "--data-dir", (dir / "data").string(), "--fixed-dt", "0.02", "--frames", "20000",
                    "--remote-config", "file:" + (dir / "on.json").string(), "--ads-log", adsLog.string()},
                   dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Initialization complete."), std::string::npos) << r.err;

  std::vector<LogLine> requests;
  for (const auto& l : readAdsLog(adsLog)) {
    // Keeps the first seven requests, since such a long run may go on to make more after the
    // start-up sequence.
    if (l.verb == "request" && requests.size() < 7) requests.push_back(l);
  }
  ASSERT_EQ(requests.size(), 7u);
  const char* formats[] = {"app_open", "banner", "banner", "banner", "banner", "interstitial", "rewarded"};
  // An empty entry is found in any text, so formats without a position pass. The space in " top"
  // ties the match to the beginning of the position word.
  const char* positions[] = {"", "215x215 bottom-right", "top-left", "top-right", " top", "", ""};
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].format, formats[i]) << i;
    EXPECT_NE(requests[i].rest.find(positions[i]), std::string::npos) << i << ": " << requests[i].rest;
    if (i > 0) {
      // Compares neighbours instead of absolute times, because the moment the fetch arrives
      // differs from run to run.
      EXPECT_NEAR(requests[i].time - requests[i - 1].time, 0.1, 1e-6) << i;
    }
  }
}

TEST(AdsStartUpTest, WithoutRemoteConfigurationNothingIsRequested) {
  auto dir = freshDir("ads-off");
  auto adsLog = dir / "ads.log";
  auto r = runGame(
      {"--headless", "--data-dir", (dir / "data").string(), "--frames", "600", "--ads-log", adsLog.string()}, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(readAdsLog(adsLog).empty()) << apptest::slurp(adsLog);
  // The log check shows that no ad was requested; this one shows that the SDK was not started at
  // all.
  EXPECT_EQ(r.err.find("Initialization complete."), std::string::npos);
}

TEST(AdsStartUpTest, BadSandboxFileIsOneLineAndExitTwo) {
  auto dir = freshDir("ads-bad");
  // The fill rate is text where a number belongs. The program has to refuse the file, and its
  // single error line must name the place as /default/fillRate so that the user can find it.
  std::ofstream(dir / "sandbox.json") << R"({"default": {"fillRate": "lots"}})";
  auto r = runGame({"--headless", "--data-dir", (dir / "data").string(), "--frames", "1", "--ads-sandbox",
                    (dir / "sandbox.json").string()},
                   dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find("/default/fillRate"), std::string::npos) << r.err;
}

}  // namespace
