// Time to bring up the gameplay scene the way the game does when a level starts: read and build the
// scene file with its prefabs, create every object and run the first callbacks of its components.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"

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

BENCHMARK_CAPTURE(BM_LoadScene, Level1, "Level1")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_LoadScene, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
