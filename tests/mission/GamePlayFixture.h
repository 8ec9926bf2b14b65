#pragma once
// A headless engine for the gameplay scene: a real settings store in a temporary folder, the real scene
// loader, the null mixer, the UI system, and the sandbox ads network with a started ads manager kept
// across scene loads. The classes of other subsystems that the mission controller reaches by name are
// stood in for by the recording doubles below, registered under those names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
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

class GamePlayFixture : public ::testing::Test {
 protected:
  enum class Mode { Hunting, Fun, None };

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("gameplay-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    engine_ = std::make_unique<eng::Engine>();
    engine_->log().setStderr(false);
    engine_->log().startCapture();
    engine_->random().seed(7);
    prefs_ = &engine_->addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine_->log()));
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine_->addSystem(std::make_unique<eng::AudioSystem>(*engine_, std::move(mixer), dir_));
    ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_));
    outcome_ = &engine_->addSystem(std::make_unique<MissionOutcome>());
    ads_ = &eng::AdsSandbox::install(*engine_);
    ads_->addObserver([this](const eng::AdsLogRecord& r) { adsRecords_.push_back(r); });
    remote_ = &engine_->addSystem(std::make_unique<eng::RemoteConfig>(engine_->log(), eng::RemoteConfigSettings{}));
    registerTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/mission/fixtures");
    engine_->scenes().setBuildList({{"Level1", "gameplay_level.json"}, {"MainMenu", "gameplay_menu_stub.json"}});
    loader_->install(engine_->scenes());
    startAds();
  }

  void TearDown() override {
    loader_.reset();
    engine_.reset();
    _AdsManager::resetClassWideState();
    std::filesystem::remove_all(dir_);
  }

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
    std::string error;
    if (!AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) ADD_FAILURE() << error;
    auto& holder = engine_->createObject("AdsManager");
    holder.addComponent<_AdsManager>();
    engine_->dontDestroyOnLoad(holder);
    frames(1);
    remote_->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}, {"Banner_Enabler", true}}});
    seconds(2);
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

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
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
  eng::GameObject& object(const std::string& path) const {
    eng::GameObject* o = engine_->activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  eng::Text& text(const std::string& path) const { return *object(path).getComponent<eng::Text>(); }
  template <class T>
  T& component(const std::string& path) const {
    return *object(path).getComponent<T>();
  }
  bool active(const std::string& path) const { return object(path).activeInHierarchy(); }

  size_t adsCount(eng::AdsVerb verb, eng::AdFormat format) const {
    size_t n = 0;
    for (const auto& r : adsRecords_) n += r.verb == verb && r.format == format;
    return n;
  }
  bool nativeBannerVisible() const {
    for (const auto& b : ads_->banners())
      if (_AdsManager::_bannerNativeView0 && b.id == _AdsManager::_bannerNativeView0->id()) return b.visible;
    return false;
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
  eng::NullMixer* mixer_ = nullptr;
  eng::UiSystem* ui_ = nullptr;
  MissionOutcome* outcome_ = nullptr;
  eng::AdsSandbox* ads_ = nullptr;
  eng::RemoteConfig* remote_ = nullptr;
  std::vector<eng::AdsLogRecord> adsRecords_;
};

}  // namespace gameplaytest
