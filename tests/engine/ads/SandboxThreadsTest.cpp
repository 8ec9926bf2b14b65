/*
 * Checks on which thread, in which frame and in what order sandbox callbacks run. Initialisation
 * handlers run on a thread other than the main one, and runOnMainThread() passes work to an
 * executor that runs inside engine.frame(). The tests note thread ids, frame numbers or the order
 * of calls while stepping frames by hand. No shared set-up starts the network, so a test that
 * needs it calls initialize() itself.
 */
#include <gtest/gtest.h>
#include <thread>

#include "SandboxFixture.h"

namespace adstest {
namespace {

using SandboxThreadsTest = SandboxFixture;

TEST_F(SandboxThreadsTest, InitialisationCompletesOffTheMainThreadAndHandsOverThroughTheExecutor) {
  auto config = ads.config();
  // 0.1 s is five frames, so the network is not ready after four and is ready after the fifth.
  config.initSeconds = 0.1;
  ads.setConfig(config);
  const auto mainThread = std::this_thread::get_id();
  std::thread::id handlerThread, taskThread, laterThread;
  int64_t taskFrame = -1, laterFrame = -1;
  ads.initialize([&](const eng::AdsInitStatus&) {
    handlerThread = std::this_thread::get_id();
    ads.runOnMainThread([&] {
      taskThread = std::this_thread::get_id();
      taskFrame = engine.time().frameCount();
      ads.runOnMainThread([&] {
        laterThread = std::this_thread::get_id();
        laterFrame = engine.time().frameCount();
      });
    });
  });
  frames(4);
  EXPECT_FALSE(ads.isInitialized());
  frames(1);
  EXPECT_TRUE(ads.isInitialized());
  // A default id belongs to no thread, so this proves that the handler ran before its id is
  // compared.
  EXPECT_NE(handlerThread, std::thread::id());
  EXPECT_NE(handlerThread, mainThread);
  EXPECT_EQ(taskThread, mainThread);
  EXPECT_EQ(taskFrame, 4);  // the frame that completed the initialisation
  frames(1);
  EXPECT_EQ(laterThread, mainThread);
  EXPECT_EQ(laterFrame, taskFrame + 1);  // posted while the executor ran: the next run
}

TEST_F(SandboxThreadsTest, EachInitialiseCallCompletesOnce) {
  int completions = 0;
  // The second call is made while the first is still pending, and both handlers must be called.
  ads.initialize([&](const eng::AdsInitStatus&) { ++completions; });
  ads.initialize([&](const eng::AdsInitStatus&) { ++completions; });
  frames(10);
  EXPECT_EQ(completions, 2);
}

TEST_F(SandboxThreadsTest, WithEventsOnTheMainThreadTheyWaitForTheExecutor) {
  for (bool onMainThread : {false, true}) {
    SCOPED_TRACE(onMainThread);
    ads.setRaiseAdEventsOnMainThread(onMainThread);
    initialize();
    auto ad = interstitial();
    std::vector<std::string> seen;
    eng::FullScreenAdEvents events;
    events.showFailed = [&](const eng::AdError&) { seen.push_back("failed"); };
    ad.setEvents(events);
    ads.failNextShow();
    // Raised directly, the failure is recorded inside show(), ahead of the next line; raised
    // through the executor, it comes in the following frame. The place of "show returned" in the
    // list tells the two apart.
    ad.show();
    seen.push_back("show returned");
    frames(1);
    auto inline_ = std::vector<std::string>{"failed", "show returned"};
    auto queued = std::vector<std::string>{"show returned", "failed"};
    EXPECT_EQ(seen, onMainThread ? queued : inline_);
  }
}

TEST_F(SandboxThreadsTest, ApplicationStateFollowsPauseAndResume) {
  ads.setRaiseAdEventsOnMainThread(true);
  std::vector<eng::AppState> seen;
  // The network is never initialised in this test, so state changes must reach listeners without
  // it.
  auto token = ads.addAppStateListener([&](eng::AppState s) { seen.push_back(s); });
  frames(1);
  EXPECT_TRUE(seen.empty());  // the first launch is no return to the foreground
  engine.notifyPause(true);
  frames(1);
  engine.notifyPause(false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<eng::AppState>{eng::AppState::Background, eng::AppState::Foreground}));

  engine.notifyPause(true);
  // Removed before the change reaches it: the listener hears nothing.
  ads.runOnMainThread([&] { ads.removeAppStateListener(token); });
  engine.frame(kFrame);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace adstest
