#pragma once
#include "menus/UserPreferences.h"
// A headless engine for the menu scenes: a real settings store in a temporary folder, the null audio
// backend, the user-interface and animation systems, a headless device that records quits and links,
// the sandbox ads network and the real scene loader with the menu fixtures as its build list.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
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
#include "support/AdsGameTestBase.h"

class MenusFixture : public AdsGameTestBase {
 protected:
  void SetUp() override {
    _AdsManager::resetClassWideState();
    std::string linksError;
    ASSERT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", linksError)) << linksError;
    openFolder("menus-test", "audio");
    openEngine();
    addAudio(dir_ / "audio");
    engine_->addSystem(std::make_unique<eng::AnimationSystem>());
    addUi();
    auto device = std::make_unique<eng::HeadlessDevice>();
    device_ = device.get();
    engine_->addSystem(std::make_unique<eng::DeviceServices>(*engine_, std::move(device)));
    addAdsAndRemoteConfig();

    eng::registerAnimTypes(engine_->types());
    eng::registerAudioTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerAdsTypes(engine_->types());
    registerStateTypes(engine_->types());
    registerMenusTypes(engine_->types());
    installLoader(SHARK_TEST_DIR "/menus/fixtures");
    engine_->scenes().setBuildList({{"Start", "stub.json"},
                                    {"MainMenu", "main_menu.json"},
                                    {"SharkSelection", "shop.json"},
                                    {"LevelSelection", "stub.json"},
                                    {"Level1", "stub.json"},
                                    {"FreeMode", "stub.json"}});
    setDate(2026, 3, 10);
  }
  void TearDown() override { closeGame(); }

  void setDate(int year, int month, int day) { engine_->date().setOverride({year, month, day}); }
  // A scene written by the test, loaded from the temporary folder; its prefabs come from the fixtures.
  void loadText(const std::string& json) {
    const auto file = dir_ / ("scene" + std::to_string(++written_) + ".json");
    std::ofstream(file) << json;
    load(file.string());
  }

  // The ads manager switched on, with its start-up rewarded ad loaded.
  void startAds() {
    switchAdsOn();
    ASSERT_TRUE(_AdsManager::_rewardedAd) << "the start-up rewarded ad should have loaded";
  }

  bool interactable(const std::string& path) const { return component<eng::Button>(path).interactable(); }
  bool click(const std::string& nameOrPath) { return ui_->click(nameOrPath); }
  void call(eng::Component& c, const std::string& op, const eng::Arg& arg = {}) {
    std::string why;
    ASSERT_TRUE(eng::callOperation(c, op, arg, &why)) << why;
  }

  int getInt(const std::string& key, int def = 0) const { return prefs_->getInt(key, def); }
  bool has(const std::string& key) const { return prefs_->has(key); }
  int cash() const { return CashCalculate::GetCash(*prefs_); }
  size_t plays(const std::string& clip) const { return mixer_->playCount(clip); }

  eng::HeadlessDevice* device_ = nullptr;
  int written_ = 0;
};
