/*
 * Checks when and how responses reach listeners: they wait until beginFrame() is called, then
 * arrive on the calling thread, in order and once. The first test runs a real file fetch to cover
 * the hand-over from the worker. The others use inject() and do not call fetch(), so they depend
 * on no timing.
 */
#include "RemoteConfigFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

using RemoteConfigDeliveryTest = RemoteConfigTest;

TEST_F(RemoteConfigDeliveryTest, ResultWaitsForBeginFrame) {
  RemoteConfigSettings s = settingsFor("file:" + writeFile("on.json", R"({"Ads_Enabler": true})").string());
  RemoteConfig rc(log, s);
  Received got;
  listen(rc, got);
  rc.fetch();
  // The worker writes the cache just before it hands the response over; wait until it has.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(s.cacheFile) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(std::filesystem::exists(s.cacheFile));
  // Leaves the worker time for the hand-over that follows the cache write. Without the pause, the
  // list could be empty just because nothing had been handed over yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(got.responses.empty());

  ASSERT_TRUE(pumpUntil(rc, [&] { return got.hasFinal(); }));
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  EXPECT_EQ(got.threads[0], std::this_thread::get_id());
}

TEST_F(RemoteConfigDeliveryTest, InjectedResponsesArriveInOrderOnTheNextFrame) {
  RemoteConfig rc(log, settingsFor(""));
  Received got;
  listen(rc, got);
  rc.inject({ConfigOrigin::Defaults, {}});
  rc.inject({ConfigOrigin::Cached, {{"Ads_Enabler", false}}});
  rc.inject({ConfigOrigin::Remote, {{"Ads_Enabler", true}}});
  EXPECT_TRUE(got.responses.empty());
  rc.beginFrame();
  EXPECT_EQ(got.origins(),
            (std::vector<ConfigOrigin>{ConfigOrigin::Defaults, ConfigOrigin::Cached, ConfigOrigin::Remote}));
  EXPECT_TRUE(got.responses[2].getBool("Ads_Enabler"));
  // A second frame with nothing new queued must not deliver the old responses again.
  rc.beginFrame();
  EXPECT_EQ(got.responses.size(), 3u);
}

TEST_F(RemoteConfigDeliveryTest, ListenersMayUnsubscribeThemselvesAndOthersDuringDelivery) {
  RemoteConfig rc(log, settingsFor(""));
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference; the real token is stored
  // below, before any delivery runs.
  RemoteConfig::Token second = 0;
  RemoteConfig::Token first = rc.onFetchCompleted([&](const ConfigResponse&) {
    calls.push_back("first");
    rc.removeListener(first);
    rc.removeListener(second);
  });
  second = rc.onFetchCompleted([&](const ConfigResponse&) { calls.push_back("second"); });
  rc.onFetchCompleted([&](const ConfigResponse&) { calls.push_back("third"); });

  rc.inject({ConfigOrigin::Remote, {}});
  rc.beginFrame();
  rc.inject({ConfigOrigin::Remote, {}});
  rc.beginFrame();
  // Frame one calls "first", which removes itself and "second" before the latter's turn, and then
  // "third". Frame two has only "third" left.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

}  // namespace
