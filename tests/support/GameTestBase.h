#pragma once
// What the game's headless scene fixtures share: a temporary folder named after the test, an engine
// with a real settings store in it and the null audio backend, frames at a fixed step, and scene
// lookups by path. Each fixture adds its own systems and types between openEngine() and its loads.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

class GameTestBase : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  // A fresh folder "<prefix>-<pid>-<test name>", with `subfolder` in it when one is given.
  void openFolder(const std::string& prefix, const std::string& subfolder = "") {
    if (keepFolder_) return;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Case/3"
    dir_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / subfolder);
  }
  // An engine whose log is captured, seeded when asked, with its settings store in the folder.
  void openEngine(std::optional<uint64_t> seed = std::nullopt) {
    engine_ = std::make_unique<eng::Engine>();
    engine_->log().setStderr(false);
    engine_->log().startCapture();
    if (seed) engine_->random().seed(*seed);
    prefs_ =
        &engine_->addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine_->log()));
  }
  // Sound through the recording null backend, clips read from `clips`.
  void addAudio(const std::filesystem::path& clips) {
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine_->addSystem(std::make_unique<eng::AudioSystem>(*engine_, std::move(mixer), clips));
  }
  void addUi() { ui_ = &engine_->addSystem(std::make_unique<eng::UiSystem>(*engine_)); }
  void installLoader(const std::filesystem::path& fixtures) {
    loader_ = std::make_unique<eng::SceneLoader>(*engine_, fixtures);
    loader_->install(engine_->scenes());
  }
  void closeEngine() {
    loader_.reset();
    engine_.reset();
    prefs_ = nullptr;
    mixer_ = nullptr;
    ui_ = nullptr;
  }
  void removeFolder() { std::filesystem::remove_all(dir_); }

  void load(const std::string& scene) { engine_->scenes().loadNow(scene); }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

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
  std::string text(const std::string& path) const { return component<eng::Text>(path).text(); }
  bool logged(const std::string& line) const {
    for (const auto& l : engine_->log().captured())
      if (l.text == line) return true;
    return false;
  }

  std::filesystem::path dir_;
  bool keepFolder_ = false;  // a restarted game opens the folder it left
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::Prefs* prefs_ = nullptr;
  eng::NullMixer* mixer_ = nullptr;
  eng::UiSystem* ui_ = nullptr;
};
