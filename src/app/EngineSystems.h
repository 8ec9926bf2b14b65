#pragma once
#include <filesystem>
#include <string>

namespace eng {
class Engine;
}

namespace app {

struct SystemsConfig {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::string remoteConfigUrl;
};

// Adds the engine's subsystems in the order their frame hooks must run: services that deliver results
// and input first, then animation, audio, UI and rendering. Headless backends throughout.
void addEngineSystems(eng::Engine& engine, const SystemsConfig& config);

}  // namespace app
