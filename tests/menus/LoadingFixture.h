#pragma once
// A headless engine for the loading panels, the level end's new-shark and rate-us panels and the links:
// a real settings store in a temporary folder, the null mixer, the user-interface system, a headless
// device that records the links it is handed, the sandbox ads network with a started ads manager kept
// across loads, and the real scene loader with a small build list of fixture scenes.
#include <algorithm>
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
#include "support/AdsGameTestBase.h"

namespace loadingtest {

class LoadingFixture : public AdsGameTestBase {
 protected:
  void SetUp() override {
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    openFolder("loading-test");
    std::string error;
    ASSERT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", error)) << error;

    openEngine(11);
    addAudio(dir_);
    addUi();
    auto device = std::make_unique<eng::HeadlessDevice>();
    device_ = device.get();
    engine_->addSystem(std::make_unique<eng::DeviceServices>(*engine_, std::move(device)));
    addAdsAndRemoteConfig();

    eng::TypeRegistry& types = engine_->types();
    eng::registerUiTypes(types);
    eng::registerAudioTypes(types);
    eng::registerRenderTypes(types);
    registerStateTypes(types);
    registerAdsTypes(types);
    types.add<GamePlayController>();
    registerLoadingTypes(types);
    installLoader(SHARK_TEST_DIR "/menus/fixtures/loading");
    engine_->scenes().setBuildList({{"Boot", "stub.json"},
                                    {"MainMenu", "menu.json"},
                                    {"SharkSelection", "stub.json"},
                                    {"LevelSelection", "level_selection.json"},
                                    {"Level1", "gameplay.json"},
                                    {"FreeMode", "stub.json"}});
    startAds();
  }
  void TearDown() override { closeGame(); }

  // The counters as a won level leaves them: every target of the level met.
  static void meetEveryTarget() {
    Constant::currentHumanKill = Constant::totalHunmanKill;
    Constant::currentBirdKill = Constant::totalBirdsKill;
    Constant::currentRingCount = Constant::totalRingCount;
    Constant::currentBoatDestroy = Constant::totalBoatDestoy;
    Constant::currentFishesEat = Constant::totalFishesEat;
  }

  // The ads manager switched on with banners, with its start-up ads loaded.
  void startAds() {
    switchAdsOn({{"Ads_Enabler", true}, {"Banner_Enabler", true}});
    ASSERT_TRUE(_AdsManager::_rewardedAd) << "the start-up rewarded ad should have loaded";
    ASSERT_TRUE(_AdsManager::_interstitial0) << "the start-up interstitial should have loaded";
  }

  void load(const std::string& scene) {
    GameTestBase::load(scene);
    adsRecords_.clear();
    mixer_->clearPlays();
  }
  // Frames until the active scene is no longer `from` (at most `limit`); the count, or -1.
  int framesUntilLeaving(const std::string& from, int limit, double dt = kFrame) {
    for (int n = 1; n <= limit; ++n) {
      frames(1, dt);
      if (scene() != from) return n;
    }
    return -1;
  }
  std::string scene() const { return engine_->activeScene()->name(); }

  void show(const std::string& path) { object(path).setActive(true); }
  bool click(const std::string& path) { return ui_->click(path); }

  // The links handed to the device, in order.
  std::vector<std::string> openedLinks() const {
    std::vector<std::string> links;
    for (const auto& call : device_->calls())
      if (call.kind == eng::DeviceCall::Kind::OpenUrl) links.push_back(call.url);
    return links;
  }
  bool loggedStart(const std::string& start) const {
    for (const auto& l : engine_->log().captured())
      if (l.text.rfind(start, 0) == 0) return true;
    return false;
  }

  int getInt(const std::string& key, int def = 0) const { return prefs_->getInt(key, def); }
  size_t plays(const std::string& clip) const { return mixer_->playCount(clip); }

  eng::HeadlessDevice* device_ = nullptr;
};

}  // namespace loadingtest
