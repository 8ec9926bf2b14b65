// Scene files come from outside the program (mods, --scene): any bytes must be refused with one
// SceneLoadError or built, never crash, hang or exhaust memory.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInput.h"
#include "app/BuildList.h"
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace {

struct LoaderWorld {
  LoaderWorld() {
    engine.log().setStderr(false);
    app::registerGameTypes(engine.types());
    loader = std::make_unique<eng::SceneLoader>(engine, app::assetsDir());
  }
  eng::Engine engine;
  std::unique_ptr<eng::SceneLoader> loader;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LoaderWorld world;
  auto file = fuzz::writeInputFile(data, size, ".json");
  try {
    world.loader->load({"Fuzzed", file.string()}, -1);
  } catch (const eng::SceneLoadError&) {}
  return 0;
}
