/*
 * Checks when sequences and delayed calls run, what stops them and how errors are reported. The
 * fixture puts one probe on object A, runs a frame so that it is started, and clears the trace;
 * each test then schedules work and counts lines over frames of 0.02 seconds. Sequences and
 * delayed calls follow different rules, for example when the object is deactivated, so several
 * tests run both side by side.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace eng;
using probe::Probe;
using probe::Trace;

namespace {

// Stops its own sequences while one of them is running. The body goes on to the next `co_await`
// and is not resumed, so `steps` stays at 1.
struct SelfStop : Component {
  static constexpr const char* kTypeName = "SelfStop";
  int steps = 0;
  Sequence run() {
    ++steps;
    stopAllSequences();
    co_await nextFrame();
    ++steps;
  }
};

struct Thrower : Component {
  static constexpr const char* kTypeName = "Thrower";
  Sequence run() {
    // Suspending first makes the error occur when the scheduler resumes the sequence, not while it
    // is being started.
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
};

constexpr double kDt = 0.02;

struct SchedulerTest : ::testing::Test {
  Engine engine;
  Trace trace;
  Probe* probe = nullptr;

  void SetUp() override {
    engine.log().setStderr(false);
    engine.log().startCapture();
    GameObject& o = engine.createObject("A");
    probe = o.addComponent<Probe>();
    probe->trace = &trace;
    engine.frame(kDt);
    trace.lines.clear();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  // Frame number (0-based from now) at which `line` first appears, with one marker per frame.
  int frameOf(const std::string& line, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      size_t before = trace.count(line);
      engine.frame(kDt);
      if (trace.count(line) > before) return f;
    }
    return -1;
  }
};

TEST_F(SchedulerTest, WaitResumesOnTheFifthFrameAfterUpdateBeforeLateUpdate) {
  probe->waitSeconds = 0.1;
  probe->onUpdate = [](Probe& p) {
    // The fixture has already used one frame, so a count of 1 means the first frame of this test,
    // and the sequence starts only once.
    if (p.time().frameCount() == 1) p.startSequence("Waiter");
  };
  // The wait of 0.1 is five frames of 0.02. These five include the frame that starts it, so only
  // four have passed since and it must still be waiting.
  frames(5);
  EXPECT_EQ(trace.count("A.waiter end"), 0u);
  trace.lines.clear();
  engine.frame(kDt);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"A.physicsStep", "A.update", "A.waiter end", "A.lateUpdate"}));
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesStepsCallsAndWaitsButNotNextFrameOrUnscaledTime) {
  probe->waitSeconds = 0.02;
  probe->callLater("Ping", 0.02);
  probe->startSequence("Waiter");
  probe->startSequence("Ticker");
  // The call and the wait are already scheduled when time stops, so this freezes work in progress.
  // `Ticker` waits for frames, not seconds, and keeps running.
  engine.time().setTimeScale(0);
  double unscaledBefore = engine.time().unscaledTime();
  trace.lines.clear();
  std::vector<double> deltas;
  probe->onUpdate = [&](Probe& p) { deltas.push_back(p.time().deltaTime()); };
  frames(3);
  EXPECT_EQ(trace.count("A.physicsStep"), 0u);
  EXPECT_EQ(deltas, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(trace.count("A.Ping"), 0u);
  EXPECT_EQ(trace.count("A.waiter end"), 0u);
  EXPECT_EQ(trace.count("A.tick"), 3u);
  // Unscaled time still advances by three frames of 0.02, hence 0.06.
  EXPECT_NEAR(engine.time().unscaledTime() - unscaledBefore, 0.06, 1e-9);

  engine.time().setTimeScale(1);
  // Two frames give 0.04 of scaled time, enough for both delays of 0.02 to run out.
  frames(2);
  EXPECT_EQ(trace.count("A.Ping"), 1u);
  EXPECT_EQ(trace.count("A.waiter end"), 1u);
}

TEST_F(SchedulerTest, DeactivationStopsSequencesButRepeatingCallsKeepFiring) {
  probe->startSequence("Ticker");
  probe->callRepeating("Ping", 0.1, 0.1);
  probe->gameObject().setActive(false);
  trace.lines.clear();
  // Fifty frames of 0.02 cover calls due at 0.1, 0.2 and so on up to 1.0, which makes ten,
  // although the object is inactive throughout.
  frames(50);  // one second
  EXPECT_EQ(trace.count("A.Ping"), 10u);
  probe->gameObject().setActive(true);
  trace.lines.clear();
  frames(3);
  EXPECT_EQ(trace.count("A.tick"), 0u) << "reactivation does not revive the sequence";
}

TEST_F(SchedulerTest, DisabledComponentKeepsResumingItsSequences) {
  probe->startSequence("Ticker");
  probe->setEnabled(false);
  trace.lines.clear();
  frames(3);
  EXPECT_EQ(trace.count("A.tick"), 3u);
  EXPECT_EQ(trace.count("A.update"), 0u);
}

TEST_F(SchedulerTest, StopByNameLeavesSequencesStartedByHandle) {
  // Both run the same code, but only the second was started under a name, so stopping by name
  // finds just that one.
  SequenceHandle byHandle = probe->startSequence(probe->ticker());
  SequenceHandle byName = probe->startSequence("Ticker");
  probe->stopSequence("Ticker");
  EXPECT_TRUE(probe->isRunning(byHandle));
  EXPECT_FALSE(probe->isRunning(byName));
  frames(2);
  // One tick per frame from the remaining sequence; if both were alive there would be four.
  EXPECT_EQ(trace.count("A.tick"), 2u);
  probe->stopSequence(byHandle);
  frames(2);
  EXPECT_EQ(trace.count("A.tick"), 2u);
}

TEST_F(SchedulerTest, StartingOnInactiveObjectIsRefusedWithALogLine) {
  probe->gameObject().setActive(false);
  // The returned handle tests as false, so a caller can tell that nothing was started.
  EXPECT_FALSE(probe->startSequence("Ticker"));
  EXPECT_TRUE(engine.log().contains("couldn't be started because the object 'A' is inactive"));
}

TEST_F(SchedulerTest, SequenceStoppingItselfFinishesAtItsNextSuspension) {
  auto* s = probe->gameObject().addComponent<SelfStop>();
  s->startSequence(s->run());
  frames(3);
  EXPECT_EQ(s->steps, 1);
}

TEST_F(SchedulerTest, CancelByNameAndCancelAllDropPendingCalls) {
  probe->callLater("Ping", 0.04);
  probe->callLater("Say", 0.04);  // no argument: logged when it comes due
  probe->callRepeating("Ping", 0.02, 0.02);
  EXPECT_TRUE(probe->isCallPending("Ping"));
  // Removes the single and the repeating Ping together and leaves Say in place.
  probe->cancelCalls("Ping");
  EXPECT_FALSE(probe->isCallPending("Ping"));
  EXPECT_TRUE(probe->isCallPending("Say"));
  frames(3);
  EXPECT_EQ(trace.count("A.Ping"), 0u);
  // Say needs a string. The missing argument is noticed only when the call comes due, and it is
  // logged without stopping the frame.
  EXPECT_TRUE(engine.log().contains("Probe.Say takes string, not none"));

  probe->callLater("Ping", 0.02);
  probe->callRepeating("Ping", 0.02, 0.02);
  probe->cancelCalls();
  frames(3);
  EXPECT_EQ(trace.count("A.Ping"), 0u);
}

TEST_F(SchedulerTest, UnknownOperationAndBadRateAreLogged) {
  probe->callLater("Missing", 0.02);
  // A repeat rate of 0 is refused, so no Ping is made at all.
  probe->callRepeating("Ping", 0, 0);
  frames(2);
  EXPECT_TRUE(engine.log().contains("Trying to call Missing on Probe"));
  EXPECT_TRUE(engine.log().contains("rate must be above 0"));
  EXPECT_EQ(trace.count("A.Ping"), 0u);
}

TEST_F(SchedulerTest, ZeroDelayCallFiresLaterInTheSameFrameAfterLateUpdate) {
  probe->onUpdate = [](Probe& p) {
    // Count 2 is the last of the two frames run below, so a call put off to the next frame would
    // not show up in the trace.
    if (p.time().frameCount() == 2) p.callLater("Ping", 0);
  };
  frames(2);
  auto lines = trace.only("A.");
  auto late = std::find(lines.rbegin(), lines.rend(), "A.lateUpdate");
  ASSERT_NE(late, lines.rend());
  EXPECT_EQ(lines.back(), "A.Ping");
}

TEST_F(SchedulerTest, RepeatingCallShorterThanAFrameFiresOncePerFrameWithoutDrift) {
  probe->callRepeating("Ping", 0.01, 0.01);
  frames(10);
  // At a rate of 0.01 twenty calls would fit into ten frames, but a frame makes at most one and
  // does not catch up on the rest.
  EXPECT_EQ(trace.count("A.Ping"), 10u);
}

TEST_F(SchedulerTest, DestroyingTheComponentDropsItsCallsAndSequences) {
  probe->callLater("Ping", 0.02);
  probe->startSequence("Ticker");
  // Destroys only the component, while its object stays. Both the pending call and the sequence
  // must go with it.
  engine.destroy(*probe);
  frames(3);
  EXPECT_EQ(trace.count("A.Ping"), 0u);
  EXPECT_EQ(trace.count("A.tick"), 0u);
  EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST_F(SchedulerTest, SequenceErrorIsLoggedAndStopsOnlyThatSequence) {
  auto* t = probe->gameObject().addComponent<Thrower>();
  t->startSequence(t->run());
  probe->startSequence("Ticker");
  frames(3);
  EXPECT_TRUE(engine.log().contains("stopped by an error: boom"));
  // The probe's sequence ticks in all three frames, so the error in the other one did not disturb
  // it.
  EXPECT_EQ(trace.count("A.tick"), 3u);
}

}  // namespace
