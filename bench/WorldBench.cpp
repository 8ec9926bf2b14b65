// Cost of one frame (one physics step and one update) of a level full of waypoint swimmers, each
// carrying a trigger volume, with the game's shark swimming through them.
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "shark/SharkTypes.h"
#include "world/WaypointController.h"
#include "world/WorldTypes.h"

namespace {

using eng::Vec3;

// Counts what the shark's colliders meet, to show the swim really goes through the field.
class BenchEnterCount : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchEnterCount";
  long enters = 0;
  void triggerEnter(eng::Component&) override { ++enters; }
};

struct SwimmerField {
  static constexpr float kSpacing = 9;  // one swimmer per 9 x 9 units of sea, as a busy beach has them
  static constexpr float kLoopRadius = 3;

  eng::Engine engine;
  eng::SceneLoader loader{engine, std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"};
  eng::GameObject* shark = nullptr;
  BenchEnterCount* counter = nullptr;
  float halfWidth = 0;
  float angle = 0;
  eng::GameObject* group = nullptr;

  // `grouped` puts every swimmer and its waypoints under one group object, as the shipped levels do.
  SwimmerField(int swimmers, bool grouped) {
    engine.log().setStderr(false);
    engine.addSystem(std::make_unique<eng::Input>(engine.log()));
    engine.addSystem(std::make_unique<eng::PhysicsWorld>());
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    eng::TypeRegistry& types = engine.types();
    eng::registerPhysicsTypes(types);
    eng::registerAnimTypes(types);
    eng::registerRenderTypes(types);
    registerSharkTypes(types);
    registerWorldTypes(types);

    const int perRow = static_cast<int>(std::ceil(std::sqrt(swimmers)));
    halfWidth = perRow * kSpacing / 2;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(-2, 2);
    std::uniform_real_distribution<float> speed(2, 4);
    std::uniform_int_distribution<int> start(0, 2);
    if (grouped) group = &engine.createObject("Swimmers");
    for (int i = 0; i < swimmers; ++i) {
      const Vec3 centre((i % perRow) * kSpacing - halfWidth + jitter(rng), 90 + jitter(rng),
                        (i / perRow) * kSpacing - halfWidth + jitter(rng));
      addSwimmer(centre, speed(rng), start(rng));
    }
    shark = &engine.instantiate(loader.prefab("prefabs/shark.json"), Vec3(0, 90, 0), eng::kIdentityQuat);
    counter = shark->addComponent<BenchEnterCount>();
    engine.frame(0.02);  // starts everything
  }

  void addSwimmer(Vec3 centre, float speed, int startIndex) {
    eng::GameObject& swimmer = place(engine.createObject("Swimmer"));
    auto* trigger = swimmer.addComponent<eng::SphereCollider>();
    trigger->setTrigger(true);
    auto* mover = swimmer.addComponent<WaypointController>();
    for (int k = 0; k < 3; ++k) {
      const float a = k * 2.0944f;
      eng::GameObject& point = place(engine.createObject("Waypoint"));
      point.transform().setPosition(centre + kLoopRadius * Vec3(std::cos(a), 0, std::sin(a)));
      mover->waypoints.emplace_back(&point);
    }
    mover->movementSpeed = speed;
    mover->targetWaypointIndex = startIndex;
  }

  eng::GameObject& place(eng::GameObject& o) {
    if (group) o.setParent(group);
    return o;
  }

  // The shark swims a wide circle across the field at 10 units per second.
  void frame() {
    const float r = halfWidth * 0.7f;
    angle += 10 * 0.02f / r;
    shark->transform().setPositionAndRotation(Vec3(r * std::sin(angle), 90, r * std::cos(angle)),
                                              eng::lookRotation(Vec3(std::cos(angle), 0, -std::sin(angle))));
    engine.frame(0.02);
  }
};

// Arguments: swimmers, and 1 to put them under a group object.
void BM_WaypointSwimmersFrame(benchmark::State& state) {
  const int swimmers = static_cast<int>(state.range(0));
  SwimmerField field(swimmers, state.range(1) != 0);
  const long before = field.counter->enters;
  for (auto _ : state) field.frame();
  state.counters["sharkContactsPerFrame"] =
      benchmark::Counter(double(field.counter->enters - before) / double(state.iterations()));
  state.counters["perSwimmer"] = benchmark::Counter(double(swimmers) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaypointSwimmersFrame)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->ArgNames({"swimmers", "grouped"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
