/*
 * Assembles a playable engine without a window, following the same order as Game: store, systems,
 * types, ads, then scenes.
 */
#include "app/HeadlessGame.h"

#include "ads/AdsUnitClass.h"
#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/store/Prefs.h"
#include "menus/UserPreferences.h"

namespace app {

std::unique_ptr<HeadlessGame> HeadlessGame::open(const std::filesystem::path& dataDir,
                                                 const std::filesystem::path& assets, std::string& error) {
  // The constructor is private, which rules out make_unique. Holding the game in a unique_ptr from
  // the start means an early return destroys whatever was built so far.
  std::unique_ptr<HeadlessGame> game(new HeadlessGame());
  eng::Engine& engine = game->engine_;
  try {
    eng::Store::ensureWritableDir(dataDir);
    game->prefs_ =
        &engine.addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dataDir / "prefs.db", nullptr), engine.log()));
  } catch (const eng::StoreError& e) {
    error = e.what();
    return nullptr;
  }
  addEngineSystems(engine, {dataDir, assets, ""});
  registerGameTypes(engine.types());
  eng::AdsSandbox::install(engine);
  if (!AdsUnitClass::load(assets / "config/ads_units.json", error) ||
      !UserPreferences::load(assets / "config/links.json", error))
    return nullptr;
  game->loader_ = std::make_unique<eng::SceneLoader>(engine, assets);
  engine.scenes().setBuildList(buildList());
  game->loader_->install(engine.scenes());
  return game;
}

}  // namespace app
