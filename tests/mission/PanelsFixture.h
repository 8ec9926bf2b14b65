#pragma once
// A headless gameplay-side engine for the panel and briefing components: a real settings store in a
// temporary folder, the null audio backend, the user-interface system, the sandbox ads network and the
// real scene loader with a small build list of fixture scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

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
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "mission/MissionTypes.h"
#include "state/StateTypes.h"

class PanelsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    _AdsManager::resetClassWideState();
    dir_ = std::filesystem::temp_directory_path() /
           ("panels-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "audio");

    engine_ = std::make_unique<eng::Engine>();
    engine_->log().setStderr(false);
    engine_->log().startCapture();
    prefs_ = &engine_->addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine_->log()));
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine_->addSystem(std::make_unique<eng::AudioSystem>(*engine_, std::move(mixer), dir_ / "audio"));
    ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_));
    ads_ = &eng::AdsSandbox::install(*engine_);
    ads_->addObserver([this](const eng::AdsLogRecord& r) { adsRecords_.push_back(r); });
    remote_ = &engine_->addSystem(std::make_unique<eng::RemoteConfig>(engine_->log(), eng::RemoteConfigSettings{}));

    eng::registerAudioTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerAdsTypes(engine_->types());
    registerStateTypes(engine_->types());
    registerMissionTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/mission/fixtures");
    loader_->install(engine_->scenes());
    engine_->scenes().setBuildList({{"Start", "menu_stub.json"},
                                    {"MainMenu", "menu_stub.json"},
                                    {"PausePanel", "pause_panel.json"},
                                    {"FreeMode", "free_mode.json"},
                                    {"Briefing", "typewriter.json"}});
  }
  void TearDown() override {
    loader_.reset();
    engine_.reset();
    _AdsManager::resetClassWideState();
    std::filesystem::remove_all(dir_);
  }

  void load(const std::string& scene) { engine_->scenes().loadNow(scene); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

  // The ads manager on an object kept across scene loads, switched on and with its first ads loaded.
  void startAds() {
    std::string error;
    ASSERT_TRUE(AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) << error;
    eng::GameObject& object = engine_->createObject("AdsManager");
    engine_->dontDestroyOnLoad(object);
    object.addComponent<_AdsManager>();
    frames(1);
    remote_->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}}});
    seconds(2);
  }
  size_t interstitialsShown() const {
    size_t n = 0;
    for (const auto& r : adsRecords_) n += r.verb == eng::AdsVerb::Show && r.format == eng::AdFormat::Interstitial;
    return n;
  }

  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine_->activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }
  std::string text(const std::string& path) { return component<eng::Text>(path).text(); }
  double timeScale() const { return engine_->time().timeScale(); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
  eng::NullMixer* mixer_ = nullptr;
  eng::UiSystem* ui_ = nullptr;
  eng::AdsSandbox* ads_ = nullptr;
  eng::RemoteConfig* remote_ = nullptr;
  std::vector<eng::AdsLogRecord> adsRecords_;
};
