/*
 * Opens a HeadlessGame on a fresh data folder for each test and forwards its engine and prefs
 * through short helpers. A test first calls load(), because object(), shown() and the lookups
 * built on them read the active scene without checking for one; it then presses buttons and runs
 * time forward with seconds().
 */
#pragma once
// The game's own engine set-up and shipped scenes, in process: scenes load through the real loader and
// buttons are pressed by path as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "RunProgram.h"
#include "ads/_AdsManager.h"
#include "app/HeadlessGame.h"
#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"

class ShippedGameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    dir_ = apptest::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string error;
    game_ = app::HeadlessGame::open(dir_ / "data", std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets", error);
    ASSERT_TRUE(game_) << error;
    engine().log().setStderr(false);
    // Capture starts after the game is open, so expectNoErrorLogged() judges what is logged from
    // here on, not the opening.
    engine().log().startCapture();
    engine().date().setOverride({2026, 12, 30});
  }
  void TearDown() override {
    // The game is destroyed first, so nothing it does while closing can touch the class-wide state
    // after its reset.
    game_.reset();
    _AdsManager::resetClassWideState();
  }

  eng::Engine& engine() { return game_->engine(); }
  eng::Prefs& prefs() { return game_->prefs(); }
  void load(const std::string& scene) { game_->load(scene); }
  std::string scene() { return engine().activeScene() ? engine().activeScene()->name() : ""; }
  void seconds(double s) {
    // Rounds to whole frames: 0.5 seconds are 25.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine().frame(kFrame);
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine().activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }
  bool press(const std::string& path) { return engine().system<eng::UiSystem>()->click(path); }
  bool shown(const std::string& path) {
    eng::GameObject* o = engine().activeScene()->find(path);
    return o && o->activeInHierarchy();
  }
  void expectNoErrorLogged() {
    for (const auto& line : engine().log().captured()) EXPECT_FALSE(line.error) << line.text;
  }

  std::filesystem::path dir_;
  std::unique_ptr<app::HeadlessGame> game_;
};
