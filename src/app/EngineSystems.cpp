/*
 * Builds the engine's subsystems and gives each its settings and backend. Empty backends are
 * filled in first, because the audio, render and device systems then take ownership of them by
 * move. Saved key bindings and volumes come from the settings store, which the caller has to add
 * to the engine before calling.
 */
#include "app/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "mission/MissionOutcome.h"
#include "state/ControlBindings.h"
#include "state/PlayerSettings.h"

namespace app {

void addEngineSystems(eng::Engine& engine, const SystemsConfig& config, Backends backends) {
  // Nothing looks at a headless run's picture, so its frames skip gathering what they would draw.
  if (!backends.renderer) backends.renderer = std::make_unique<eng::NullRenderer>(false);
  if (!backends.device) backends.device = std::make_unique<eng::HeadlessDevice>();
  if (!backends.mixer) backends.mixer = std::make_unique<eng::NullMixer>();
  engine.addSystem(std::make_unique<eng::Input>(engine.log()));
  // The player's keys and pad buttons, as saved by the settings panel.
  auto& controls = engine.addSystem(std::make_unique<ControlBindings>());
  // Prefs is looked up rather than added here. If the engine has none, the saved bindings are not
  // loaded and set-up goes on.
  if (const auto* prefs = engine.system<eng::Prefs>()) controls.load(*prefs, engine.log());
  eng::RemoteConfigSettings rc;
  rc.url = config.remoteConfigUrl;
  rc.cacheFile = config.dataDir / "remote-config.json";
  rc.onlyInjected = config.replaying;
  rc.userAgent = config.identity.userAgent;
  engine.addSystem(std::make_unique<eng::RemoteConfig>(engine.log(), std::move(rc)));
  engine.addSystem(std::make_unique<eng::AppServices>(
      eng::AppServicesSettings{config.dataDir, config.assetsDir, config.repeatable}));
  engine.addSystem(std::make_unique<eng::PhysicsWorld>());
  engine.addSystem(std::make_unique<eng::AnimationSystem>());
  // Audio is pointed at its own subfolder, whereas ModelLibrary below gets the assets root.
  auto& audio = engine.addSystem(
      std::make_unique<eng::AudioSystem>(engine, std::move(backends.mixer), config.assetsDir / "audio"));
  // Must follow the creation of the audio system, whose volumes it sets; a volume that was never
  // saved falls back to kDefaultVolume.
  if (const auto* prefs = engine.system<eng::Prefs>())
    audio.setVolumes(prefs->getFloat(PlayerSettings::kMusicVolume, PlayerSettings::kDefaultVolume),
                     prefs->getFloat(PlayerSettings::kEffectsVolume, PlayerSettings::kDefaultVolume));
  engine.addSystem(std::make_unique<eng::UiSystem>(engine));
  engine.addSystem(std::make_unique<eng::ModelLibrary>(engine.log(), config.assetsDir));
  engine.addSystem(std::make_unique<eng::RenderSystem>(engine, std::move(backends.renderer)));
  engine.addSystem(std::make_unique<eng::NavigationMarkers>(engine));
  engine.addSystem(std::make_unique<eng::DeviceServices>(engine, std::move(backends.device)));
  engine.addSystem(std::make_unique<MissionOutcome>());
}

}  // namespace app
