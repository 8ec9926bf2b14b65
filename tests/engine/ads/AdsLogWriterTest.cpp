/*
 * Checks how ad events become log lines, first as text and then as a file on disk. The formatting
 * test passes handmade records straight to the writer's format function. The file tests go through
 * the sandbox's configure call instead: one runs a load and reads the log back, the other gives it
 * a bad config and then an impossible log path, and expects the earlier settings to remain.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "AdsTempDir.h"
#include "SandboxFixture.h"
#include "engine/ads/AdsLogWriter.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdsVerb;

// Fills the parts shared by the records here; size and position keep their defaults, and the
// banner case sets them itself.
eng::AdsLogRecord record(double time, AdsVerb verb, AdFormat format, std::string unit) {
  eng::AdsLogRecord r;
  r.gameTime = time;
  r.verb = verb;
  r.format = format;
  r.unitId = std::move(unit);
  return r;
}

TEST(AdsLogWriterTest, FormatsOneLinePerRecord) {
  auto banner = record(6, AdsVerb::Destroy, AdFormat::Banner, "u/b");
  banner.size = {320, 50};
  banner.position = eng::BannerPosition::TopRight;
  struct Case {
    eng::AdsLogRecord record;
    std::string line;
  };
  // Times are rounded to three decimals, so 12.3456 becomes 12.346. An empty unit is written as
  // "-", and the space and line break in "two words\n" become underscores, so a record stays on
  // one line with its columns separated by spaces. The size and the position follow only in the
  // banner's line.
  const Case cases[] = {
      {record(0.1, AdsVerb::Request, AdFormat::AppOpen, "u/app-open"), "0.100 request app_open u/app-open"},
      {record(12.3456, AdsVerb::Loaded, AdFormat::Interstitial, "u/i"), "12.346 loaded interstitial u/i"},
      {record(1, AdsVerb::Failed, AdFormat::Rewarded, "u/r"), "1.000 failed rewarded u/r"},
      {record(2, AdsVerb::Show, AdFormat::RewardedInterstitial, "u/ri"), "2.000 show rewarded_interstitial u/ri"},
      {record(3, AdsVerb::Closed, AdFormat::Interstitial, "u/i"), "3.000 closed interstitial u/i"},
      {record(4, AdsVerb::ShowFailed, AdFormat::AppOpen, "u/a"), "4.000 show-failed app_open u/a"},
      {record(5, AdsVerb::Reward, AdFormat::Rewarded, "u/r"), "5.000 reward rewarded u/r"},
      {banner, "6.000 destroy banner u/b 320x50 top-right"},
      {record(0, AdsVerb::Request, AdFormat::RewardedInterstitial, ""), "0.000 request rewarded_interstitial -"},
      {record(0, AdsVerb::Request, AdFormat::Interstitial, "two words\n"), "0.000 request interstitial two_words_"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::AdsLogWriter::format(c.record), c.line);
}

class AdsLogFileTest : public SandboxFixture {
 protected:
  TempDir dir;
};

TEST_F(AdsLogFileTest, ConfigureWritesTheLogFileLineByLine) {
  auto logFile = dir.path() / "ads.log";
  std::string error;
  ASSERT_TRUE(ads.configure({}, logFile, error)) << error;
  initialize();
  // The request is stamped 0.020, the game time already reached after initialize(), and the load
  // follows half a second later at 0.520, just within the time run below.
  ads.loadInterstitial("u/i", eng::AdRequest{}, {});
  seconds(0.5);
  // The log is read while the sandbox is still alive, so lines must reach the file without waiting
  // for it to shut down.
  std::ifstream in(logFile);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, "0.020 request interstitial u/i");
  EXPECT_EQ(second, "0.520 loaded interstitial u/i");
}

TEST_F(AdsLogFileTest, AFileThatCannotBeUsedChangesNothing) {
  auto good = dir.write("good.json", R"({"default": {"latencySeconds": 2}})");
  auto bad = dir.write("bad.json", R"({"default": {"latencySeconds": -1}})");
  std::string error;
  ASSERT_TRUE(ads.configure(good, {}, error)) << error;
  EXPECT_FALSE(ads.configure(bad, {}, error));
  EXPECT_EQ(error, bad.string() + ": /default/latencySeconds: expected a number from 0 to 3600");
  // The config is valid this time; the call fails because the log's folder does not exist, and the
  // error names that folder.
  EXPECT_FALSE(ads.configure(good, dir.path() / "missing-folder" / "ads.log", error));
  EXPECT_NE(error.find("missing-folder"), std::string::npos);
  // The 2 comes from the first call: the refused file's -1 did not replace it.
  EXPECT_EQ(ads.config().defaults.latencySeconds, 2);
}

}  // namespace
}  // namespace adstest
