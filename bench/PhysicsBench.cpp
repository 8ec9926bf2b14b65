// Cost of one physics step with a swimming shark among trigger volumes, some still and some moving, and
// of one ray cast through the same world.
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using eng::Vec3;

// Steers the shark round a wide circle through the field, the way the game sets its velocity each step.
class BenchSwim : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchSwim";
  float angle = 0;
  int enters = 0;
  void physicsStep() override {
    // The heading turns 0.003 radians a step. With steps of 0.02 s the shark covers 8.25 * 0.02 =
    // 0.165 units each time, which gives a circle of radius 0.165 / 0.003 = 55. Starting from x =
    // 50 it is centred near x = -5 and stays inside the 100-unit half width of the field.
    angle += 0.003f;
    body().setVelocity(Vec3(-std::sin(angle), 0.1f * std::cos(angle * 7), std::cos(angle)) * 8.25f);
  }
  void triggerEnter(eng::Component&) override { ++enters; }

 private:
  // The result is dereferenced unchecked, so the object must carry a Rigidbody; `buildShark` adds
  // one before this component.
  eng::Rigidbody& body() { return *gameObject().getComponent<eng::Rigidbody>(); }
};

// A moving trigger volume: bobs along a short line with kinematic moves.
class BenchBob : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchBob";
  Vec3 home{0};
  float phase = 0;
  void physicsStep() override {
    phase += 0.05f;
    // The target is worked out from `home` and not from the current position, so rounding never
    // builds up into drift. The swing is 2 units either way, and one full cycle takes about 126
    // steps (2 pi / 0.05).
    gameObject().getComponent<eng::Rigidbody>()->movePosition(home + Vec3(std::sin(phase) * 2, 0, 0));
  }
};

struct SharkField {
  static constexpr float kHalfWidth = 100;
  static constexpr float kHalfHeight = 10;
  static constexpr int kMovingEvery = 5;  // one volume in five moves

  // `engine` must stay declared above `world`: members are initialised in declaration order, and
  // the reference comes from a system added to the engine.
  eng::Engine engine;
  eng::PhysicsWorld& world;
  eng::GameObject* shark = nullptr;
  BenchSwim* swim = nullptr;

  explicit SharkField(int triggers) : world(engine.addSystem(std::make_unique<eng::PhysicsWorld>())) {
    engine.log().setStderr(false);
    eng::registerPhysicsTypes(engine.types());
    buildShark();
    // The fixed seed gives the same field on every run of a build, so timings for one trigger
    // count can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-kHalfWidth, kHalfWidth);
    std::uniform_real_distribution<float> up(-kHalfHeight, kHalfHeight);
    std::uniform_real_distribution<float> size(0.5f, 3.f);
    for (int i = 0; i < triggers; ++i) {
      eng::GameObject& o = engine.createObject("Volume");
      Vec3 at(across(rng), up(rng), across(rng));
      o.transform().setPosition(at);
      // Volumes 0, 5, 10 and so on move, so 1000 triggers include 200 moving ones. As five is odd,
      // the movers alternate between boxes (0, 10) and spheres (5, 15).
      if (i % kMovingEvery == 0) {
        o.addComponent<eng::Rigidbody>()->setKinematic(true);
        // `home` has to be set here, since its default of zero would gather all moving volumes
        // around the origin.
        o.addComponent<BenchBob>()->home = at;
      }
      if (i % 2 == 0) {
        auto* b = o.addComponent<eng::BoxCollider>();
        b->setSize(Vec3(size(rng), size(rng), size(rng)));
        b->setTrigger(true);
      } else {
        auto* s = o.addComponent<eng::SphereCollider>();
        s->setRadius(size(rng) * 0.5f);
        s->setTrigger(true);
      }
    }
    engine.frame(0.02);
  }

  void buildShark() {
    shark = &engine.createObject("Shark");
    shark->transform().setPosition(Vec3(50, 0, 0));
    auto* rb = shark->addComponent<eng::Rigidbody>();
    rb->setUseGravity(false);
    rb->setFreezeRotation(true);
    auto* hull = shark->addComponent<eng::CapsuleCollider>();
    hull->setDirection(2);
    hull->setHeight(3);
    hull->setRadius(0.5f);
    swim = shark->addComponent<BenchSwim>();
    for (float z : {1.6f, 1.9f}) {  // head and jaw triggers
      // The part is fully set up while detached and then moved into the shark, so `child` must not
      // be used after `addChild`.
      auto child = engine.makeDetached("Part");
      child->transform().setLocalPosition(Vec3(0, 0, z));
      auto* s = static_cast<eng::SphereCollider*>(child->addComponent(engine.types().add<eng::SphereCollider>()));
      s->setRadius(0.4f);
      s->setTrigger(true);
      shark->addChild(std::move(child));
    }
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  SharkField field(static_cast<int>(state.range(0)));
  for (auto _ : state) field.engine.frame(0.02);
  state.counters["enters/step"] = benchmark::Counter(field.swim->enters, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  SharkField field(static_cast<int>(state.range(0)));
  // The start point is copied once and no frame runs inside the loop, so each iteration casts the
  // same ray through a world that stands still.
  Vec3 from = field.shark->transform().position();
  int hits = 0;
  for (auto _ : state) {
    auto hit = field.world.raycast(from, Vec3(-1, 0.05f, 0.3f), 200);
    hits += hit.has_value();
    // This keeps the compiler from dropping work whose result would otherwise look unneeded.
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
