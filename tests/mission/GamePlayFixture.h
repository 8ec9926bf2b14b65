#pragma once
// A headless engine for the gameplay scene: a real settings store in a temporary folder, the real scene
// loader, the null mixer, the UI system, and the sandbox ads network with a started ads manager kept
// across scene loads. The classes of other subsystems that the mission controller reaches by name are
// stood in for by the recording doubles below, registered under those names.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "mission/AutoHide.h"
#include "mission/GamePlayController.h"
#include "mission/MissionOutcome.h"
#include "state/AudioManager.h"
#include "state/CashCalculate.h"
#include "state/Constant.h"
#include "state/StateTypes.h"
#include "support/AdsGameTestBase.h"

namespace gameplaytest {

constexpr double kFrame = 0.02;

// The shark's input bridge: counts the stops at level end.
class InputControlDouble : public eng::Component {
 public:
  static constexpr const char* kTypeName = "InputControl";
  static void describe(eng::TypeBuilder<InputControlDouble>& b) {
    b.op("OnStopSharkOnComplete", &InputControlDouble::OnStopSharkOnComplete);
  }
  void OnStopSharkOnComplete() { stops.push_back(time().time()); }
  std::vector<double> stops;
};

// The level set-up: counts cut scenes and hidden level groups.
class LevelControllerDouble : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LevelController";
  static void describe(eng::TypeBuilder<LevelControllerDouble>& b) {
    b.op("OnCallingCutScene", &LevelControllerDouble::OnCallingCutScene)
        .op("OnHideLevels", &LevelControllerDouble::OnHideLevels);
  }
  void OnCallingCutScene() { ++cutScenes; }
  void OnHideLevels() { hides.push_back(time().time()); }
  int cutScenes = 0;
  std::vector<double> hides;
};

// The new-shark panel after a level without a reward offer: on its first activation it closes at once,
// handing on to the rate-us step and hiding the victory banner.
class NewSharkUnlockDouble : public eng::Component {
 public:
  static constexpr const char* kTypeName = "NewSharkUnlock";
  static void describe(eng::TypeBuilder<NewSharkUnlockDouble>& b) {
    b.field("closeAtOnce", &NewSharkUnlockDouble::closeAtOnce);
  }
  void created() override {
    createdAt.push_back(time().time());
    if (!closeAtOnce) return;
    GamePlayController* controller = GamePlayController::Instance.get();
    controller->OnRateUsPaneCalling();
    controller->victoryPanel->setActive(false);
  }
  bool closeAtOnce = true;
  std::vector<double> createdAt;
};

class GamePlayFixture : public AdsGameTestBase {
 protected:
  enum class Mode { Hunting, Fun, None };

  void SetUp() override {
    openFolder("gameplay-test");
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    openEngine(7);
    addAudio(dir_);
    addUi();
    outcome_ = &engine_->addSystem(std::make_unique<MissionOutcome>());
    addAdsAndRemoteConfig();
    registerTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/mission/fixtures");
    engine_->scenes().setBuildList({{"Level1", "gameplay_level.json"}, {"MainMenu", "gameplay_menu_stub.json"}});
    loader_->install(engine_->scenes());
    startAds();
  }
  void TearDown() override { closeGame(); }

  static void registerTypes(eng::TypeRegistry& types) {
    eng::registerUiTypes(types);
    eng::registerAudioTypes(types);
    registerStateTypes(types);
    types.add<AudioManager>();
    types.add<CashCalculate>();
    registerAdsTypes(types);
    types.add<GamePlayController>();
    types.add<AutoHide>();
    types.add<InputControlDouble>();
    types.add<LevelControllerDouble>();
    types.add<NewSharkUnlockDouble>();
  }

  // An ads manager kept across loads, switched on remotely, with its start-up ads loaded.
  void startAds() {
    switchAdsOn({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
    ASSERT_TRUE(_AdsManager::_interstitial0) << "the start-up interstitial should have loaded";
  }

  void select(Mode mode, int level) {
    prefs_->setInt("huntingMode", mode == Mode::Hunting);
    prefs_->setInt("funMode", mode == Mode::Fun);
    prefs_->setInt("freeMode", 0);
    if (mode == Mode::Hunting) prefs_->setInt("hLevelSelection", level);
    if (mode == Mode::Fun) prefs_->setInt("fLevelSelection", level);
  }
  void load(const std::string& file = "gameplay_level.json") { engine_->scenes().loadNow(file); }
  void play(Mode mode, int level, const std::string& file = "gameplay_level.json") {
    select(mode, level);
    load(file);
    frames(1);
  }

  // Runs frames until `done` holds (at most `limit` seconds); false when it never did.
  template <class Pred>
  bool runUntil(Pred done, double limit = 30) {
    for (int i = 0; i < std::lround(limit / kFrame); ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  double now() const { return engine_->time().time(); }

  // Every progress counter at its target: what prey, pick-ups and boats do over a level.
  static void reachAllTargets() {
    Constant::currentHumanKill = Constant::totalHunmanKill;
    Constant::currentBirdKill = Constant::totalBirdsKill;
    Constant::currentRingCount = Constant::totalRingCount;
    Constant::currentBoatDestroy = Constant::totalBoatDestoy;
    Constant::currentFishesEat = Constant::totalFishesEat;
  }

  GamePlayController& controller() const {
    GamePlayController* c = GamePlayController::Instance.get();
    if (!c) throw std::runtime_error("no live mission controller");
    return *c;
  }
  eng::Text& text(const std::string& path) const { return component<eng::Text>(path); }

  MissionOutcome* outcome_ = nullptr;
};

}  // namespace gameplaytest
