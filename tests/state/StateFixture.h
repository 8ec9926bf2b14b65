#pragma once
// A headless engine with a real settings store in a temporary folder, the null audio and render
// backends, the user-interface system and the real scene loader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "state/StateTypes.h"

class StateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("state-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "audio");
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
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine_->addSystem(std::make_unique<eng::AudioSystem>(*engine_, std::move(mixer), dir_ / "audio"));
    auto renderer = std::make_unique<eng::NullRenderer>();
    renderer_ = renderer.get();
    engine_->addSystem(std::make_unique<eng::RenderSystem>(*engine_, std::move(renderer)));
    ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_));
    eng::registerAudioTypes(engine_->types());
    eng::registerRenderTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerStateTypes(engine_->types());
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, SHARK_TEST_DIR "/state/fixtures");
    loader_->install(engine_->scenes());
  }
  void closeEngine() {
    loader_.reset();
    engine_.reset();
    prefs_ = nullptr;
    mixer_ = nullptr;
    renderer_ = nullptr;
    ui_ = nullptr;
  }
  void load(const std::string& file) { engine_->scenes().loadNow(file); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(0.02);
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

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
  eng::NullMixer* mixer_ = nullptr;
  eng::NullRenderer* renderer_ = nullptr;
  eng::UiSystem* ui_ = nullptr;
};
