#pragma once
// A headless engine with a real settings store in a temporary folder and the real scene loader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "state/StateTypes.h"

class StateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("state-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    openEngine();
  }
  void TearDown() override {
    closeEngine();
    std::filesystem::remove_all(dir_);
  }
  void openEngine() {
    engine_ = std::make_unique<eng::Engine>();
    engine_->log().setStderr(false);
    engine_->log().startCapture();
    auto store = eng::Store::open(dir_ / "prefs.db", nullptr);
    prefs_ = &engine_->addSystem(std::make_unique<eng::Prefs>(std::move(store), engine_->log()));
    registerStateTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/state/fixtures");
    loader_->install(engine_->scenes());
  }
  void closeEngine() {
    loader_.reset();
    engine_.reset();
    prefs_ = nullptr;
  }
  void load(const std::string& file) { engine_->scenes().loadNow(file); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(0.02);
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
};
