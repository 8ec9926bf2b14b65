#include "app/Game.h"

#include <chrono>
#include <iostream>

#include "ads/AdsUnitClass.h"
#include "app/BuildList.h"
#include "menus/UserPreferences.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"

namespace app {

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
constexpr const char* kStoreFile = "prefs.db";
}  // namespace

Game::Game(Options options) : options_(std::move(options)) {}

Game::~Game() = default;

int Game::run() {
  if (!setUpLog() || !openStore()) return 2;
  writeModeKeys();
  addEngineSystems(engine_, {dataDir_, assetsDir(), options_.remoteConfig});
  if (!setUpAds()) return 2;
  registerGameTypes(engine_.types());
  if (!loadFirstScene()) return 2;
  playFrames();
  return finish();
}

bool Game::setUpLog() {
  if (!options_.logFile.empty() && !engine_.log().openFile(options_.logFile)) {
    std::cerr << "sharkgame: cannot open the log file " << options_.logFile << "\n";
    return false;
  }
  engine_.random().seed(options_.seed);
  if (auto d = eng::Date::parse(options_.date)) engine_.date().setOverride(*d);
  return true;
}

bool Game::openStore() {
  dataDir_ = options_.dataDir.empty() ? eng::Store::defaultDataDir() : std::filesystem::path(options_.dataDir);
  try {
    eng::Store::ensureWritableDir(dataDir_);
    auto store = eng::Store::open(dataDir_ / kStoreFile, [this](const std::string& l) { engine_.log().line(l); });
    prefs_ = &engine_.addSystem(std::make_unique<eng::Prefs>(std::move(store), engine_.log()));
    return true;
  } catch (const eng::StoreLockedError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  } catch (const eng::StoreError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  }
}

bool Game::setUpAds() {
  auto& ads = eng::AdsSandbox::install(engine_);
  std::string error;
  if (!ads.configure(options_.adsSandbox, options_.adsLog, error) ||
      !AdsUnitClass::load(assetsDir() / "config/ads_units.json", error) ||
      !UserPreferences::load(assetsDir() / "config/links.json", error)) {
    std::cerr << "sharkgame: " << error << "\n";
    return false;
  }
  return true;
}

void Game::writeModeKeys() {
  if (!options_.mode) return;
  const std::string& mode = *options_.mode;
  prefs_->setInt("huntingMode", mode == "hunting");
  prefs_->setInt("funMode", mode == "fun");
  prefs_->setInt("freeMode", mode == "free");
  if (options_.level) prefs_->setInt(mode == "hunting" ? "hLevelSelection" : "fLevelSelection", *options_.level);
}

bool Game::loadFirstScene() {
  loader_ = std::make_unique<eng::SceneLoader>(engine_, assetsDir());
  engine_.scenes().setBuildList(buildList());
  loader_->install(engine_.scenes());
  try {
    engine_.scenes().loadNow(options_.scene.empty() ? buildList().front().name : options_.scene);
    return true;
  } catch (const eng::SceneLoadError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  }
}

void Game::playFrames() {
  if (!options_.headless) engine_.log().line("This build has no window yet; playing headless");
  double dt = options_.fixedDt.value_or(kHeadlessFrameTime);
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  while (!engine_.quitRequested() && (!options_.frames || summary_.frames < *options_.frames)) {
    auto t0 = Clock::now();
    engine_.frame(dt);
    summary_.frameTimes.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    ++summary_.frames;
  }
  summary_.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
}

int Game::finish() {
  prefs_->store().sync();
  int code = 0;
  if (!options_.report.empty()) {
    std::string error;
    if (!writeReport(options_.report, engine_, summary_, error)) {
      std::cerr << "sharkgame: " << error << "\n";
      code = 2;
    }
  }
  if (options_.dumpPrefs) std::cout << prefsAsJson(prefs_->store()) << "\n";
  return code;
}

}  // namespace app
