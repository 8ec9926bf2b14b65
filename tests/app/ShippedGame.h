/*
 * Builds an engine by hand before each test, borrows pointers to its prefs, device and ads
 * sandbox, and points a scene loader at the shipped assets. A test then calls play(), which stores
 * the mode and level before it loads the scene, and moves time on with frames() or seconds(),
 * since nothing advances between calls. The lookups and button presses work on the scene active at
 * that moment. State that _AdsManager and Constant keep outside the engine outlives it, so SetUp
 * resets both.
 */
#pragma once
// The game's own engine set-up (every system, every game type, the sandbox ads network and a headless
// device that keeps the calls it gets) over the shipped assets, with helpers to play the shipped scenes
// in process: press buttons by path, step time, look at objects.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "RunProgram.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"
#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Core.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "menus/UserPreferences.h"
#include "state/Constant.h"

namespace apptest {

class ShippedGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    const auto assets = std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets";
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    dir_ = freshDir("shipped-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine_.log().setStderr(false);
    engine_.log().startCapture();
    engine_.random().seed(7);
    std::filesystem::create_directories(dir_ / "data");
    prefs_ = &engine_.addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "data/prefs.db", nullptr), engine_.log()));
    auto device = std::make_unique<eng::HeadlessDevice>();
    // Taken while device still owns the object; after the move below it would give null.
    device_ = device.get();
    app::addEngineSystems(engine_, {dir_ / "data", assets, ""}, {nullptr, std::move(device), nullptr});
    app::registerGameTypes(engine_.types());
    std::string error;
    ads_ = &eng::AdsSandbox::install(engine_);
    // A fatal failure in SetUp makes gtest skip the test's body but still call TearDown, which
    // copes with a null loader_.
    ASSERT_TRUE(AdsUnitClass::load(assets / "config/ads_units.json", error)) << error;
    ASSERT_TRUE(UserPreferences::load(assets / "config/links.json", error)) << error;
    loader_ = std::make_unique<eng::SceneLoader>(engine_, assets);
    engine_.scenes().setBuildList(app::buildList());
    loader_->install(engine_.scenes());
    engine_.date().setOverride({2026, 12, 30});
  }
  void TearDown() override {
    // The loader was built on engine_, so it goes first, while the engine still exists.
    loader_.reset();
    _AdsManager::resetClassWideState();
    std::filesystem::remove_all(dir_);
  }

  // The ads manager on an object kept across loads, switched on remotely and given time to load its ads.
  void switchAdsOn() {
    // The kept object survives the loads that follow; one frame runs before the switch, so the
    // manager has had a frame when the setting arrives.
    eng::GameObject& holder = engine_.createObject("AdsManager");
    holder.addComponent<_AdsManager>();
    engine_.dontDestroyOnLoad(holder);
    frames(1);
    engine_.system<eng::RemoteConfig>()->inject({eng::ConfigOrigin::Remote, {{"Ads_Enabler", true}}});
    seconds(2);
  }

  // The mode keys the mode panel writes and the level the level panel stores, then the scene.
  void play(const std::string& mode, int level, const std::string& sceneName = "Level1") {
    // All three keys are written each time, so a second play() in a test clears the mode of the
    // first: after "fun", 2 they hold 0, 1 and 0, and fLevelSelection holds 2.
    prefs_->setInt("huntingMode", mode == "hunting");
    prefs_->setInt("funMode", mode == "fun");
    prefs_->setInt("freeMode", mode == "free");
    if (mode == "hunting") prefs_->setInt("hLevelSelection", level);
    if (mode == "fun") prefs_->setInt("fLevelSelection", level);
    engine_.scenes().loadNow(sceneName);
    frames(1);
  }

  std::string scene() { return engine_.activeScene() ? engine_.activeScene()->name() : ""; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(kFrame);
  }
  // 2.3 / 0.02 may come out just under 115 and the cast would cut it to 114; the added 0.5 rounds
  // it to 115.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  bool press(const std::string& path) { return engine_.system<eng::UiSystem>()->click(path); }
  eng::GameObject* find(const std::string& path) {
    return engine_.activeScene() ? engine_.activeScene()->find(path) : nullptr;
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }
  bool shown(const std::string& path) {
    eng::GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  bool gone(const std::string& path) {
    eng::GameObject* o = find(path);
    // An object marked for destruction can still be found, so it counts as gone already.
    return !o || o->destroyPending();
  }
  size_t urlsOpened(const std::string& url) const {
    size_t n = 0;
    for (const auto& call : device_->calls()) n += call.kind == eng::DeviceCall::Kind::OpenUrl && call.url == url;
    return n;
  }

  std::filesystem::path dir_;
  eng::Engine engine_;
  eng::Prefs* prefs_ = nullptr;
  eng::HeadlessDevice* device_ = nullptr;
  eng::AdsSandbox* ads_ = nullptr;
  std::unique_ptr<eng::SceneLoader> loader_;
};

}  // namespace apptest
