#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppIdentity.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/DeviceBackend.h"
#include "engine/render/Renderer.h"

namespace eng {
class Engine;
}

namespace app {

struct SystemsConfig {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::string remoteConfigUrl;
  bool repeatable = false;  // a recorded or replayed session: no result may depend on thread timing
  bool replaying = false;   // remote settings come from the recording
  AppIdentity identity = kSharkGame;
};

// A window's renderer, device services and sound; any left empty gets its headless stand-in.
struct Backends {
  std::unique_ptr<eng::Renderer> renderer;
  std::unique_ptr<eng::DeviceBackend> device;
  std::unique_ptr<eng::Mixer> mixer;
};

// Adds the engine's subsystems in the order their frame hooks must run: services that deliver results
// and input first, then animation, audio, UI and rendering.
void addEngineSystems(eng::Engine& engine, const SystemsConfig& config, Backends backends = {});

}  // namespace app
