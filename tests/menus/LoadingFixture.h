#pragma once
// A headless engine for the loading panels, the level end's new-shark and rate-us panels and the links:
// a real settings store in a temporary folder, the null mixer, the user-interface system, a headless
// device that records the links it is handed, the sandbox ads network with a started ads manager kept
// across loads, and the real scene loader with a small build list of fixture scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "menus/LoadingTypes.h"
#include "menus/UserPreferences.h"
#include "mission/GamePlayController.h"
#include "state/Constant.h"
#include "state/StateTypes.h"

namespace loadingtest {

class LoadingFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("loading-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", error)) << error;

    engine_ = std::make_unique<eng::Engine>();
    engine_->log().setStderr(false);
    engine_->log().startCapture();
    engine_->random().seed(11);
    prefs_ = &engine_->addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine_->log()));
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine_->addSystem(std::make_unique<eng::AudioSystem>(*engine_, std::move(mixer), dir_));
    ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_));
    auto device = std::make_unique<eng::HeadlessDevice>();
    device_ = device.get();
    engine_->addSystem(std::make_unique<eng::DeviceServices>(*engine_, std::move(device)));
    ads_ = &eng::AdsSandbox::install(*engine_);
    ads_->addObserver([this](const eng::AdsLogRecord& r) { adsRecords_.push_back(r); });
    remote_ = &engine_->addSystem(std::make_unique<eng::RemoteConfig>(engine_->log(), eng::RemoteConfigSettings{}));

    eng::TypeRegistry& types = engine_->types();
    eng::registerUiTypes(types);
    eng::registerAudioTypes(types);
    eng::registerRenderTypes(types);
    registerStateTypes(types);
    registerAdsTypes(types);
    types.add<GamePlayController>();
    registerLoadingTypes(types);
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/menus/fixtures/loading");
    loader_->install(engine_->scenes());
    engine_->scenes().setBuildList({{"Boot", "stub.json"},
                                    {"MainMenu", "menu.json"},
                                    {"SharkSelection", "stub.json"},
                                    {"LevelSelection", "level_selection.json"},
                                    {"Level1", "gameplay.json"},
                                    {"FreeMode", "stub.json"}});
    startAds();
  }

  void TearDown() override {
    loader_.reset();
    engine_.reset();
    _AdsManager::resetClassWideState();
    std::filesystem::remove_all(dir_);
  }

  // An ads manager kept across loads, switched on remotely, with its start-up ads loaded.
  void startAds() {
    std::string error;
    ASSERT_TRUE(AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) << error;
    eng::GameObject& holder = engine_->createObject("AdsManager");
    holder.addComponent<_AdsManager>();
    engine_->dontDestroyOnLoad(holder);
    frames(1);
    remote_->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}, {"Banner_Enabler", true}}});
    seconds(2);
    ASSERT_TRUE(_AdsManager::_rewardedAd) << "the start-up rewarded ad should have loaded";
    ASSERT_TRUE(_AdsManager::_interstitial0) << "the start-up interstitial should have loaded";
  }

  void load(const std::string& scene) {
    engine_->scenes().loadNow(scene);
    adsRecords_.clear();
    mixer_->clearPlays();
  }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
  // Frames until the active scene is no longer `from` (at most `limit`); the count, or -1.
  int framesUntilLeaving(const std::string& from, int limit, double dt = kFrame) {
    for (int n = 1; n <= limit; ++n) {
      frames(1, dt);
      if (scene() != from) return n;
    }
    return -1;
  }
  std::string scene() const { return engine_->activeScene()->name(); }

  eng::GameObject& object(const std::string& path) const {
    eng::GameObject* o = engine_->activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) const {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }
  bool active(const std::string& path) const { return object(path).activeInHierarchy(); }
  void show(const std::string& path) { object(path).setActive(true); }
  std::string text(const std::string& path) const { return component<eng::Text>(path).text(); }
  bool click(const std::string& path) { return ui_->click(path); }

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
  // The links handed to the device, in order.
  std::vector<std::string> openedLinks() const {
    std::vector<std::string> links;
    for (const auto& call : device_->calls())
      if (call.kind == eng::DeviceCall::Kind::OpenUrl) links.push_back(call.url);
    return links;
  }
  bool logged(const std::string& line) const {
    for (const auto& l : engine_->log().captured())
      if (l.text == line) return true;
    return false;
  }
  bool loggedStart(const std::string& start) const {
    for (const auto& l : engine_->log().captured())
      if (l.text.rfind(start, 0) == 0) return true;
    return false;
  }

  int getInt(const std::string& key, int def = 0) const { return prefs_->getInt(key, def); }
  size_t plays(const std::string& clip) const { return mixer_->playCount(clip); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
  eng::NullMixer* mixer_ = nullptr;
  eng::UiSystem* ui_ = nullptr;
  eng::HeadlessDevice* device_ = nullptr;
  eng::AdsSandbox* ads_ = nullptr;
  eng::RemoteConfig* remote_ = nullptr;
  std::vector<eng::AdsLogRecord> adsRecords_;
};

}  // namespace loadingtest
