// Time to bring up the gameplay scene the way the game does when a level starts: read and build the
// scene file with its prefabs, create every object and run the first callbacks of its components; and
// the same for generated scenes of waypoint swimmers from 500 to 50,000 objects, whose load time per
// object should not grow with the scene.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "world/WorldTypes.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

struct GameEngine {
  std::filesystem::path dataDir;
  eng::Engine engine;
  std::unique_ptr<eng::SceneLoader> loader;

  explicit GameEngine(const std::filesystem::path& dir) : dataDir(dir) {
    engine.log().setStderr(false);
    std::filesystem::create_directories(dataDir);
    auto& prefs = engine.addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dataDir / "prefs.db", [](const std::string&) {}), engine.log()));
    // The busiest level: hunting 20 on the surface.
    prefs.setInt("huntingMode", 1);
    prefs.setInt("hLevelSelection", 20);
    app::addEngineSystems(engine, {dataDir, kAssets, ""});
    app::registerGameTypes(engine.types());
    loader = std::make_unique<eng::SceneLoader>(engine, kAssets);
    engine.scenes().setBuildList(app::buildList());
    loader->install(engine.scenes());
  }
};

void BM_LoadScene(benchmark::State& state, const char* scene) {
  const auto dir = std::filesystem::temp_directory_path() / "shark-bench-load";
  long components = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    auto game = std::make_unique<GameEngine>(dir);
    state.ResumeTiming();
    game->engine.scenes().loadNow(scene);
    state.PauseTiming();
    components = static_cast<long>(game->engine.findAll<eng::Component>().size());
    game.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.counters["components"] = static_cast<double>(components);
}

// A scene of `movers` waypoint swimmers laid out the way the level generator groups them: every swimmer
// under "/Swimmers" with a trigger volume and a mover whose route points sit under "/Routes/Route<i>".
// Four objects per swimmer.
std::filesystem::path writeMoverScene(int movers) {
  using nlohmann::json;
  json swimmers = json::array();
  json routes = json::array();
  for (int i = 0; i < movers; ++i) {
    const std::string route = "Route" + std::to_string(i);
    json points = json::array();
    json paths = json::array();
    for (int k = 0; k < 3; ++k) {
      const std::string point = "Waypoint" + std::to_string(k);
      points.push_back({{"name", point}, {"position", {i % 100 * 9 + k, 0, i / 100 * 9 + k % 2}}});
      paths.push_back("/Routes/" + route + "/" + point);
    }
    routes.push_back({{"name", route}, {"children", points}});
    swimmers.push_back({{"name", "Swimmer" + std::to_string(i)},
                        {"components",
                         {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}}}},
                          {{"type", "WaypointController"}, {"fields", {{"waypoints", paths}}}}}}});
  }
  json scene = {
      {"name", "Movers"},
      {"objects", {{{"name", "Routes"}, {"children", routes}}, {{"name", "Swimmers"}, {"children", swimmers}}}}};
  const auto file = std::filesystem::temp_directory_path() / ("shark-bench-movers-" + std::to_string(movers) + ".json");
  std::ofstream(file) << scene.dump();
  return file;
}

void BM_LoadMoverScene(benchmark::State& state) {
  const int movers = static_cast<int>(state.range(0));
  const auto file = writeMoverScene(movers);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<eng::Engine>();
    engine->log().setStderr(false);
    engine->addSystem(std::make_unique<eng::PhysicsWorld>());
    eng::registerPhysicsTypes(engine->types());
    registerWorldTypes(engine->types());
    eng::SceneLoader loader(*engine, kAssets);
    loader.install(engine->scenes());
    state.ResumeTiming();
    engine->scenes().loadNow(file.string());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  const double objects = 4.0 * movers + 2;
  state.counters["objects"] = objects;
  state.counters["perObject"] = benchmark::Counter(objects * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadMoverScene)->Arg(125)->Arg(1250)->Arg(5000)->Arg(12500)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_LoadScene, Level1, "Level1")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_LoadScene, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
