/*
 * Checks when and how sandbox ad loads complete: latency, fill rate, scripted outcomes, order and
 * the need to initialise first. Most tests go through load(), which starts an interstitial load
 * and returns a Result that the completion handler overwrites during a later frame. A test
 * therefore keeps the reference, runs enough frames and only then reads it.
 */
#include <gtest/gtest.h>

#include "SandboxFixture.h"

namespace adstest {
namespace {

using eng::AdsVerb;

class SandboxLoadTest : public SandboxFixture {
 protected:
  // A pending load and a failed one both have filled at false; done tells them apart.
  struct Result {
    bool done = false;
    bool filled = false;
    std::string error;
    double at = 0;
  };

  // Loads an interstitial and notes when and how it completed.
  Result& load(const std::string& unit) {
    Result& r = results.emplace_back();
    ads.loadInterstitial(unit, eng::AdRequest{},
                         [this, &r](std::optional<eng::InterstitialAd> ad, std::optional<eng::AdError> error) {
                           r = {true, ad.has_value(), error ? error->message : "", now()};
                           // A completion carries either an ad or an error, so exactly one of the
                           // two must be set.
                           EXPECT_NE(ad.has_value(), error.has_value());
                         });
    return r;
  }

  std::deque<Result> results;  // stable addresses for the handlers
};

TEST_F(SandboxLoadTest, EachUnitFillsOrFailsAfterItsOwnLatency) {
  eng::AdsSandboxConfig config;
  // A fill rate of 0 fails each load after 0.5 s, with this text as the error.
  config.units["u/never"] = {0, 0.5, "No fill here"};
  config.units["u/slow"] = {1, 1.2};
  ads.setConfig(config);
  initialize();
  double start = now();
  Result& fills = load("u/any");
  Result& never = load("u/never");
  Result& slow = load("u/slow");
  seconds(2);

  ASSERT_TRUE(fills.done && never.done && slow.done);
  EXPECT_TRUE(fills.filled);
  // The tight tolerance works because the latencies are whole numbers of 0.02 s frames: 25 for 0.5
  // s and 60 for 1.2 s.
  EXPECT_NEAR(fills.at - start, 0.5, 1e-9);
  EXPECT_FALSE(never.filled);
  EXPECT_EQ(never.error, "No fill here");
  EXPECT_NEAR(never.at - start, 0.5, 1e-9);
  EXPECT_TRUE(slow.filled);
  EXPECT_NEAR(slow.at - start, 1.2, 1e-9);
  EXPECT_EQ(count(AdsVerb::Request), 3u);
  EXPECT_EQ(count(AdsVerb::Loaded), 2u);
  EXPECT_EQ(count(AdsVerb::Failed), 1u);
}

TEST_F(SandboxLoadTest, ScriptedOutcomesQueuePerUnitAndOverrideTheFillRate) {
  eng::AdsSandboxConfig config;
  config.units["u/empty"] = {0, 0.1};
  config.defaults.latencySeconds = 0.1;
  ads.setConfig(config);
  initialize();
  // With a fill rate of 0, this unit can fill only through the script.
  ads.fillNextLoad("u/empty");
  ads.failNextLoad("u/full", "scripted");
  ads.failNextLoad("u/full", "scripted again");
  // A braced list is evaluated from left to right, so the loads take the scripted outcomes in the
  // order of r's indices.
  std::vector<Result*> r = {&load("u/empty"), &load("u/empty"), &load("u/full"), &load("u/full"), &load("u/full")};
  seconds(0.2);

  EXPECT_TRUE(r[0]->filled);
  EXPECT_EQ(r[1]->error, "No fill");  // the script is used up: the unit's fill rate again
  EXPECT_EQ(r[2]->error, "scripted");
  EXPECT_EQ(r[3]->error, "scripted again");
  EXPECT_TRUE(r[4]->filled);
}

TEST_F(SandboxLoadTest, LoadsBeforeTheNetworkIsInitialisedFail) {
  Result& early = load("u/any");
  // One frame is enough, as this failure does not wait for the 0.5 s latency.
  frames(1);
  EXPECT_TRUE(early.done);
  EXPECT_FALSE(early.filled);
  EXPECT_EQ(early.error, "The ads network is not initialised");
  initialize();
  Result& later = load("u/any");
  seconds(0.5);
  EXPECT_TRUE(later.filled);
}

TEST_F(SandboxLoadTest, AnEmptyUnitIdentifierNeverFills) {
  initialize();
  Result& r = load("");
  seconds(1);
  EXPECT_FALSE(r.filled);
  EXPECT_EQ(lines().front(), "0.020 request interstitial -");
}

TEST_F(SandboxLoadTest, LatenciesRunOnRealTimeWhileTheGameIsPaused) {
  initialize();
  // Stops scaled game time only; the 25 frames below still count towards the latency.
  engine.time().setTimeScale(0);
  Result& r = load("u/any");
  seconds(0.5);
  EXPECT_TRUE(r.filled);
}

TEST_F(SandboxLoadTest, LoadsCompleteInTheOrderTheyWereMade) {
  initialize();
  std::vector<std::string> order;
  for (const char* unit : {"u/a", "u/b", "u/c"})
    ads.loadRewarded(unit, eng::AdRequest{}, [&order, unit](auto, auto) { order.push_back(unit); });
  // The three loads share one latency and fall due together, so their order has to come from the
  // order of the calls.
  seconds(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"u/a", "u/b", "u/c"}));
}

}  // namespace
}  // namespace adstest
