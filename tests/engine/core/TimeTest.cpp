/*
 * Drives the engine clock with chosen frame lengths and checks the steps and times that come out,
 * then checks random ranges and date parsing. The clock tests work at two levels: through
 * Engine::frame, where a component reports each physics step, and on a bare Time advanced by hand.
 * Each test builds its own engine, clock or generator, so nothing carries over between tests.
 */
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "Probe.h"
#include "engine/core/Random.h"

using namespace eng;

namespace {

struct Counter : Component {
  static constexpr const char* kTypeName = "Counter";
  // Borrowed from the test, and must be set before the first frame because physicsStep writes
  // through it unchecked.
  int* n = nullptr;
  void physicsStep() override { ++*n; }
};

struct Watcher : Component {
  static constexpr const char* kTypeName = "Watcher";
  std::vector<std::pair<double, double>>* out = nullptr;
  void physicsStep() override { out->emplace_back(time().deltaTime(), time().time()); }
};

TEST(TimeTest, FixedStepsFollowScaledTimeAndTheFrameClamp) {
  struct Row {
    double dt;
    double scale;
    int frames;
    int expectedSteps;
  };
  // Steps are frames * dt * scale / 0.02, rounded down. Four frames of 0.05 make 0.2 s and so 10
  // steps. The 1.0 s frame is first cut to 0.333 s, which holds 16 whole steps.
  for (Row r : {Row{0.02, 1, 50, 50}, Row{0.05, 1, 4, 10}, Row{0.02, 0.5, 50, 25}, Row{1.0, 1, 1, 16},
                Row{0.02, 0, 10, 0}, Row{0.02, 2, 10, 20}}) {
    Engine e;
    e.time().setTimeScale(r.scale);
    int steps = 0;
    e.createObject("C").addComponent<Counter>()->n = &steps;
    for (int i = 0; i < r.frames; ++i) e.frame(r.dt);
    EXPECT_EQ(steps, r.expectedSteps) << "dt " << r.dt << " scale " << r.scale;
  }
}

TEST(TimeTest, PhysicsStepSeesFixedStepAndItsOwnTime) {
  Engine e;
  std::vector<std::pair<double, double>> seen;
  e.createObject("W").addComponent<Watcher>()->out = &seen;
  // 0.05 s holds two steps of 0.02 and leaves 0.01 over. Inside a step the clock shows the step's
  // own length and time; once the frame is done deltaTime is the frame's 0.05 again.
  e.frame(0.05);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen[0].first, 0.02);
  EXPECT_DOUBLE_EQ(seen[0].second, 0.02);
  EXPECT_DOUBLE_EQ(seen[1].second, 0.04);
  EXPECT_DOUBLE_EQ(e.time().deltaTime(), 0.05);
}

TEST(TimeTest, ScaleChangesApplyFromTheNextFrameAndAreClamped) {
  Time t;
  t.advance(0.02);
  t.setTimeScale(0.5);
  EXPECT_DOUBLE_EQ(t.deltaTime(), 0.02);
  t.advance(0.02);
  EXPECT_DOUBLE_EQ(t.deltaTime(), 0.01);
  // A negative scale is refused, so 0.5 stays, while one that is too large is cut to 100.
  t.setTimeScale(-1);
  EXPECT_DOUBLE_EQ(t.timeScale(), 0.5);
  t.setTimeScale(1000);
  EXPECT_DOUBLE_EQ(t.timeScale(), 100);
  // The limit holds after scaling too: at scale 100 the game still moves on by 0.333 s, not 33.3
  // s.
  t.advance(10);
  EXPECT_DOUBLE_EQ(t.unscaledDeltaTime(), 0.333);
  EXPECT_DOUBLE_EQ(t.deltaTime(), 0.333);
}

TEST(TimeTest, NonFiniteStepsAndScalesChangeNothing) {
  Time t;
  t.advance(0.02);
  for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
    t.setTimeScale(bad);
    // A bad step counts as a frame of length zero: deltaTime drops from 0.02 to 0 and the total
    // stays put.
    t.advance(bad);
    EXPECT_EQ(t.timeScale(), 1) << bad;
    EXPECT_EQ(t.deltaTime(), 0) << bad;
    EXPECT_DOUBLE_EQ(t.time(), 0.02) << bad;
  }
  t.advance(0.02);
  EXPECT_DOUBLE_EQ(t.time(), 0.04);
}

TEST(TimeTest, FrameTimesAddUpWithoutRoundingDrift) {
  Time t;
  for (int i = 0; i < 50; ++i) t.advance(0.02);
  // Compared as whole ticks with no tolerance, so an error of a single tick over the run fails.
  EXPECT_EQ(t.gameTicks(), Time::kTicksPerSecond);
  Time sixty;
  for (int i = 0; i < 600; ++i) sixty.advance(1.0 / 60);
  EXPECT_EQ(sixty.gameTicks(), 10 * Time::kTicksPerSecond);
}

TEST(RandomTest, RangesHaveTheEngineInclusivity) {
  Random r(42);
  struct Row {
    int a, b;
    std::set<int> expected;
  };
  // The first bound can be drawn and the second cannot, whichever is larger: 2, -2 gives -1 to 2.
  // Equal bounds give that number.
  for (const Row& row : {Row{0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Row{5, 5, {5}}, Row{2, -2, {-1, 0, 1, 2}},
                         Row{10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
    std::set<int> seen;
    for (int i = 0; i < 100000; ++i) seen.insert(r.range(row.a, row.b));
    EXPECT_EQ(seen, row.expected) << row.a << ".." << row.b;
  }
  // Started the wrong way round so that the first draw replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    float f = r.range(0.f, 1.f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_GE(lo, 0.f);
  EXPECT_LE(hi, 1.f);
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

// The seed decides the sequence: the same seed repeats it, another seed gives another one.
TEST(RandomTest, TheSeedDecidesTheSequence) {
  auto draws = [](uint64_t seed) {
    Random r(seed);
    std::vector<int> out;
    for (int i = 0; i < 100; ++i) out.push_back(r.range(0, 1000));
    return out;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

TEST(DateTest, ParsesOnlyRealDatesAndCountsAcrossMonthEnds) {
  EXPECT_TRUE(Date::parse("2026-12-31"));
  EXPECT_FALSE(Date::parse("2026-02-30"));
  EXPECT_FALSE(Date::parse("2026-1-5"));
  EXPECT_FALSE(Date::parse("2026-12-31x"));
  // Dereferencing needs both parses to succeed. The pair crosses a month end and a year end at
  // once.
  EXPECT_EQ(Date::parse("2027-01-01")->daysSinceEpoch() - Date::parse("2026-12-31")->daysSinceEpoch(), 1);
}

}  // namespace
