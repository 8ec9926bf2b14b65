#pragma once
#include "menus/UserPreferences.h"
// A headless engine for the menu scenes: a real settings store in a temporary folder, the null audio
// backend, the user-interface and animation systems, a headless device that records quits and links,
// the sandbox ads network and the real scene loader with the menu fixtures as its build list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "menus/MenusTypes.h"
#include "state/AudioManager.h"
#include "state/CashCalculate.h"
#include "state/StateTypes.h"

class MenusFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    _AdsManager::resetClassWideState();
    std::string linksError;
    ASSERT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", linksError)) << linksError;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Case/3"
    dir_ = std::filesystem::temp_directory_path() / ("menus-test-" + std::to_string(getpid()) + "-" + name);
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
    engine_->addSystem(std::make_unique<eng::AnimationSystem>());
    ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_));
    auto device = std::make_unique<eng::HeadlessDevice>();
    device_ = device.get();
    engine_->addSystem(std::make_unique<eng::DeviceServices>(*engine_, std::move(device)));
    ads_ = &eng::AdsSandbox::install(*engine_);
    ads_->addObserver([this](const eng::AdsLogRecord& r) { adsRecords_.push_back(r); });
    remote_ = &engine_->addSystem(std::make_unique<eng::RemoteConfig>(engine_->log(), eng::RemoteConfigSettings{}));

    eng::registerAnimTypes(engine_->types());
    eng::registerAudioTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerAdsTypes(engine_->types());
    registerStateTypes(engine_->types());
    registerMenusTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/menus/fixtures");
    loader_->install(engine_->scenes());
    engine_->scenes().setBuildList({{"Start", "stub.json"},
                                    {"MainMenu", "main_menu.json"},
                                    {"SharkSelection", "shop.json"},
                                    {"LevelSelection", "stub.json"},
                                    {"Level1", "stub.json"},
                                    {"FreeMode", "stub.json"}});
    setDate(2026, 3, 10);
  }
  void TearDown() override {
    loader_.reset();
    engine_.reset();
    _AdsManager::resetClassWideState();
    std::filesystem::remove_all(dir_);
  }

  void setDate(int year, int month, int day) { engine_->date().setOverride({year, month, day}); }
  void load(const std::string& scene) { engine_->scenes().loadNow(scene); }
  // A scene written by the test, loaded from the temporary folder; its prefabs come from the fixtures.
  void loadText(const std::string& json) {
    const auto file = dir_ / ("scene" + std::to_string(++written_) + ".json");
    std::ofstream(file) << json;
    load(file.string());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

  // The ads manager on an object kept across scene loads, switched on and with its first ads loaded.
  void startAds() {
    std::string error;
    ASSERT_TRUE(AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) << error;
    eng::GameObject& holder = engine_->createObject("AdsManager");
    engine_->dontDestroyOnLoad(holder);
    holder.addComponent<_AdsManager>();
    frames(1);
    remote_->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}}});
    seconds(2);
    ASSERT_TRUE(_AdsManager::_rewardedAd) << "the start-up rewarded ad should have loaded";
  }
  size_t adsCount(eng::AdsVerb verb, eng::AdFormat format) const {
    size_t n = 0;
    for (const auto& r : adsRecords_) n += r.verb == verb && r.format == format;
    return n;
  }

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
  bool interactable(const std::string& path) const { return component<eng::Button>(path).interactable(); }
  std::string text(const std::string& path) const { return component<eng::Text>(path).text(); }
  bool click(const std::string& nameOrPath) { return ui_->click(nameOrPath); }
  void call(eng::Component& c, const std::string& op, const eng::Arg& arg = {}) {
    std::string why;
    ASSERT_TRUE(eng::callOperation(c, op, arg, &why)) << why;
  }

  int getInt(const std::string& key, int def = 0) const { return prefs_->getInt(key, def); }
  bool has(const std::string& key) const { return prefs_->has(key); }
  int cash() const { return CashCalculate::GetCash(*prefs_); }
  size_t plays(const std::string& clip) const { return mixer_->playCount(clip); }
  bool logged(const std::string& line) const {
    for (const auto& l : engine_->log().captured())
      if (l.text == line) return true;
    return false;
  }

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
  int written_ = 0;
};
