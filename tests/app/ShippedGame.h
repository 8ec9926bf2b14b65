#pragma once
// The game as the program sets it up (engine systems, ads sandbox, every game type, the shipped
// scenes through the real loader), headless and in this process, so that a test can press keys and
// look at the scene between frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"

class ShippedGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = std::filesystem::temp_directory_path() / ("shipped-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine_.log().setStderr(false);
    engine_.log().startCapture();
    prefs_ = &engine_.addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine_.log()));
    app::addEngineSystems(engine_, {dir_, assets(), ""});
    std::string error;
    ASSERT_TRUE(eng::AdsSandbox::install(engine_).configure("", "", error)) << error;
    app::registerGameTypes(engine_.types());
    loader_ = std::make_unique<eng::SceneLoader>(engine_, assets());
    engine_.scenes().setBuildList(app::buildList());
    loader_->install(engine_.scenes());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::filesystem::path assets() { return std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets"; }

  void playLevel(const char* mode, int level) {
    prefs_->setInt("huntingMode", std::string(mode) == "hunting");
    prefs_->setInt("funMode", std::string(mode) == "fun");
    prefs_->setInt("freeMode", 0);
    prefs_->setInt(std::string(mode) == "hunting" ? "hLevelSelection" : "fLevelSelection", level);
    engine_.scenes().loadNow("Level1");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame)); }
  // A key pressed and let go as a person would: held for a few frames.
  void tap(const std::string& key) {
    input().pressKey(key);
    frames(3);
    input().releaseKey(key);
    frames(3);
  }
  bool click(const std::string& path) { return ui().click(path); }
  // Waits (at most `limit` seconds of frames) until the object is shown.
  bool waitFor(const std::string& path, double limit) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (shown(path)) return true;
      frames(1);
    }
    return shown(path);
  }
  bool shown(const std::string& path) const {
    const eng::GameObject* o = engine_.activeScene()->find(path);
    return o && o->activeInHierarchy();
  }
  eng::GameObject& object(const std::string& path) const {
    eng::GameObject* o = engine_.activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  // Through the briefing (and the intro cut scene) into play.
  void startPlaying() {
    ASSERT_TRUE(waitFor("/Canvas/ObjectivePanel/OkButton", 5));
    seconds(1);
    ASSERT_TRUE(click("/Canvas/ObjectivePanel/OkButton"));
    ASSERT_TRUE(waitFor("/Canvas/MainPanel", 20)) << "the HUD shows once the cut scene is over";
  }
  bool logged(const std::string& line) { return engine_.log().contains(line); }

  eng::Input& input() { return *engine_.system<eng::Input>(); }
  eng::UiSystem& ui() { return *engine_.system<eng::UiSystem>(); }

  std::filesystem::path dir_;
  eng::Engine engine_;
  eng::Prefs* prefs_ = nullptr;
  std::unique_ptr<eng::SceneLoader> loader_;
};
