#pragma once
// A headless engine with input, physics and animation, scenes written inline and loaded through the
// real scene loader (prefab paths resolve under the game's assets folder), and Constant reset.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "shark/SharkTypes.h"
#include "state/Constant.h"

class RideCameraTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  RideCameraTest() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    input = &engine.addSystem(std::make_unique<eng::Input>(engine.log()));
    physics = &engine.addSystem(std::make_unique<eng::PhysicsWorld>());
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    eng::registerPhysicsTypes(engine.types());
    eng::registerAnimTypes(engine.types());
    eng::registerRenderTypes(engine.types());
    eng::registerAudioTypes(engine.types());
    registerSharkTypes(engine.types());
    Constant::fishSpeed = 0;
    Constant::isFireStart = false;
    Constant::isPlayerMovingDown = false;
    Constant::isTrailActive = false;
  }
  ~RideCameraTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // `objects` is the JSON array of the scene's root objects.
  void mount(const std::string& objects) {
    std::filesystem::create_directories(dir_);
    auto file = dir_ / ("scene" + std::to_string(++scenes_) + ".json");
    std::ofstream(file) << R"({"name": "Test", "objects": )" << objects << "}";
    eng::SceneLoader loader(engine, SHARK_TEST_DIR "/../assets");
    engine.replaceScene(loader.load({"", file.string()}, -1));
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine.activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& get(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(std::string("no ") + T::kTypeName + " at " + path);
    return *c;
  }
  eng::Vec3 position(const std::string& path) { return object(path).transform().position(); }
  bool logged(const std::string& line) { return engine.log().contains(line); }
  int countLogged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine.log().captured()) n += l.text == line;
    return n;
  }

  eng::Engine engine;
  eng::Input* input = nullptr;
  eng::PhysicsWorld* physics = nullptr;
  // The test's scratch folder: its scene files, and a settings store where a test adds one.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("ride-camera-test-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

 private:
  int scenes_ = 0;
};

inline ::testing::AssertionResult nearVec(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
