#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace eng {
class Prefs;
}

namespace app {

// The game's engine as the program sets it up, without a window, sound device or pilot: every system
// and component type, the settings store in a data folder, the sandbox ads network with the game's ad
// units and links, and the shipped scenes behind the real loader in build order.
class HeadlessGame {
 public:
  // Null, with the reason in `error`, when the store or a config file of the game cannot be read.
  static std::unique_ptr<HeadlessGame> open(const std::filesystem::path& dataDir, const std::filesystem::path& assets,
                                            std::string& error);

  eng::Engine& engine() { return engine_; }
  eng::Prefs& prefs() { return *prefs_; }
  // Loads the scene at once; throws eng::SceneLoadError when its file is bad.
  void load(const std::string& scene) { engine_.scenes().loadNow(scene); }

 private:
  HeadlessGame() = default;

  eng::Engine engine_;
  eng::Prefs* prefs_ = nullptr;
  std::unique_ptr<eng::SceneLoader> loader_;  // declared last, so it goes first: it unhooks itself from the engine
};

}  // namespace app
