#pragma once
// Scene JSON written inline in a test, loaded through the real scene loader.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace scenetest {

class SceneText {
 public:
  SceneText() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scene-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder");
    dir_ = pattern;
  }
  ~SceneText() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SceneText(const SceneText&) = delete;
  SceneText& operator=(const SceneText&) = delete;

  // Builds the scene and makes it the active one; a load error fails the test.
  void mount(eng::Engine& engine, const std::string& json) {
    auto scene = load(engine, json);
    engine.replaceScene(std::move(scene));
  }
  // The loader's message for a scene it must refuse; "" when it loaded.
  std::string error(eng::Engine& engine, const std::string& json) {
    try {
      load(engine, json);
    } catch (const eng::SceneLoadError& e) {
      return e.what();
    }
    return "";
  }

 private:
  std::unique_ptr<eng::Scene> load(eng::Engine& engine, const std::string& json) {
    auto file = dir_ / ("scene" + std::to_string(++count_) + ".json");
    std::ofstream(file) << json;
    eng::SceneLoader loader(engine, dir_);
    return loader.load({"", file.string()}, -1);
  }

  std::filesystem::path dir_;
  int count_ = 0;
};

}  // namespace scenetest
