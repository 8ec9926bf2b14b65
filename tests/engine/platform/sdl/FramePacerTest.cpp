/*
 * Tests how a swap mode is chosen and how FramePacer spaces frames, without a display or real
 * waiting. chooseSwapSync asks a lambda that plays the driver, and the pacer takes its time and
 * sleep functions from FakeTime. Tests move that clock by hand, call framePresented and examine
 * the recorded sleep deadlines.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/platform/sdl/FramePacer.h"

using namespace eng;
using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

namespace {

TEST(FramePacerTest, PicksTheBestSyncTheDriverReallyGrants) {
  struct Case {
    const char* what;
    // Swap intervals the pretend driver accepts, -1 for adaptive and 1 for plain vsync; 0 is
    // accepted in every case.
    std::vector<int> granted;
    bool pace;
    SwapSync expected;
  } cases[] = {
      {"adaptive vsync", {-1, 1}, true, SwapSync::Adaptive},
      {"plain vsync only", {1}, true, SwapSync::Vsync},
      {"no vsync at all", {}, true, SwapSync::TimerCap},
      {"benchmarks ask for none", {-1, 1}, false, SwapSync::Unpaced},
  };
  for (const auto& c : cases) {
    std::vector<int> asked;
    SwapSync got = chooseSwapSync(c.pace, [&](int n) {
      asked.push_back(n);
      return std::find(c.granted.begin(), c.granted.end(), n) != c.granted.end() || n == 0;
    });
    EXPECT_EQ(got, c.expected) << c.what;
    // Without driver sync the last request must be 0, so that no earlier interval stays in force.
    if (got == SwapSync::TimerCap || got == SwapSync::Unpaced) {
      EXPECT_EQ(asked.back(), 0) << c.what;
    }
  }
}

// A clock the test moves by hand; the pacer's sleeps move it to their deadline and are recorded.
struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::time_point> sleeps;
  // The lambdas hold a pointer to this object, so it must outlive the pacer and stay in place.
  FramePacer pacer(SwapSync sync) {
    return FramePacer(
        sync, 60, [this] { return now; },
        [this](Clock::time_point t) {
          sleeps.push_back(t);
          // A deadline already past must not turn the clock back.
          now = std::max(now, t);
        });
  }
};

TEST(FramePacerTest, TimerCapSleepsOutTheRestOfEachSixtiethOfASecond) {
  FakeTime t;
  FramePacer p = t.pacer(SwapSync::TimerCap);
  for (int i = 0; i < 3; ++i) {
    t.now += milliseconds(5);  // a quick frame
    p.framePresented();
  }
  ASSERT_EQ(t.sleeps.size(), 3u);
  // Each frame works for 5 ms, yet deadlines lie about 16.67 ms apart, so the sleep covers only
  // the remainder.
  auto period = std::chrono::duration<double>(t.sleeps[2] - t.sleeps[1]).count();
  EXPECT_NEAR(period, 1.0 / 60, 1e-6);
  EXPECT_NEAR(std::chrono::duration<double>(t.sleeps[1] - t.sleeps[0]).count(), 1.0 / 60, 1e-6);
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpWithShortOnes) {
  FakeTime t;
  FramePacer p = t.pacer(SwapSync::TimerCap);
  p.framePresented();
  t.now += milliseconds(50);  // a slow frame: three slots late
  p.framePresented();
  EXPECT_EQ(t.sleeps.size(), 1u) << "no sleep after a late frame";
  auto resumed = t.now;
  t.now += milliseconds(2);
  p.framePresented();
  ASSERT_EQ(t.sleeps.size(), 2u);
  // After 2 ms of work the deadline is still about 16.67 ms from the late frame, leaving roughly
  // 14.67 ms to sleep.
  EXPECT_NEAR(std::chrono::duration<double>(t.sleeps.back() - resumed).count(), 1.0 / 60, 1e-6)
      << "the next slot is a full one from the late frame";
}

TEST(FramePacerTest, VsyncAndUnpacedNeverSleep) {
  for (SwapSync s : {SwapSync::Adaptive, SwapSync::Vsync, SwapSync::Unpaced}) {
    FakeTime t;
    FramePacer p = t.pacer(s);
    for (int i = 0; i < 5; ++i) p.framePresented();
    EXPECT_TRUE(t.sleeps.empty()) << swapSyncName(s);
  }
}

}  // namespace
