// Cost of the core frame loop: component updates, sequence resumes and sequence starts.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class Spin : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchSpin";
  float angle = 0;
  void update() override { angle += 1.0f; }
};

class Ticker : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchTicker";
  int ticks = 0;
  eng::Sequence tick() {
    for (;;) {
      // The sequence suspends here on every lap, so each timed frame should bring one resume and
      // one increment of `ticks`. Without the suspension the endless loop would never hand control
      // back.
      co_await eng::nextFrame();
      ++ticks;
    }
  }
  eng::Sequence once() {
    ++ticks;
    // The wait only has to outlast the iteration, because BM_SequenceStart stops the sequence
    // right after starting it.
    co_await eng::wait(1000);
  }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  eng::Engine engine;
  engine.log().setStderr(false);
  for (int64_t i = 0; i < state.range(0); ++i) engine.createObject("o").addComponent<Spin>();
  // One frame runs ahead of the timed loop, so work done only once for new objects stays out of
  // the figures.
  engine.frame(1.0 / 60);
  for (auto _ : state) engine.frame(1.0 / 60);
  // One item is one component in one frame: 500 iterations over 1000 components count as 500,000
  // items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

void BM_SequenceResume(benchmark::State& state) {
  eng::Engine engine;
  engine.log().setStderr(false);
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* t = engine.createObject("o").addComponent<Ticker>();
    t->startSequence(t->tick());
  }
  engine.frame(1.0 / 60);
  for (auto _ : state) engine.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequenceResume)->Arg(1000)->Arg(10000);

void BM_SequenceStart(benchmark::State& state) {
  eng::Engine engine;
  engine.log().setStderr(false);
  auto* t = engine.createObject("o").addComponent<Ticker>();
  for (auto _ : state) {
    eng::SequenceHandle h = t->startSequence(t->once());
    // Stopping within the iteration keeps waiting sequences from piling up on the one component,
    // so the measured time covers a start and a stop.
    t->stopSequence(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SequenceStart);

}  // namespace
