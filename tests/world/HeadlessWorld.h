#pragma once
// A headless engine with every system a level runs on (physics, animation, input, the null mixer, the
// null renderer, navigation markers, the headless device and a real settings store in a temporary
// folder). Scenes are JSON, written inline or kept under tests/world/fixtures, and read by the real
// loader rooted at the game's assets, so prefab paths name the game's own prefabs.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "ads/_AdsManager.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "mission/MissionTypes.h"
#include "shark/SharkTypes.h"
#include "state/Constant.h"
#include "state/StateTypes.h"
#include "world/WorldTypes.h"

namespace worldtest {

constexpr double kFrame = 0.02;  // one physics step per frame
inline const std::string kAssets = SHARK_TEST_DIR "/../assets";
inline const std::string kFixtures = SHARK_TEST_DIR "/world/fixtures";

class HeadlessWorld : public ::testing::Test {
 protected:
  HeadlessWorld() {
    std::filesystem::create_directories(dir_);
    _AdsManager::resetClassWideState();
    Constant::resetLevelState();
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.random().seed(11);
    prefs = &engine.addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine.log()));
    input = &engine.addSystem(std::make_unique<eng::Input>(engine.log()));
    physics = &engine.addSystem(std::make_unique<eng::PhysicsWorld>());
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    auto mixerOwned = std::make_unique<eng::NullMixer>();
    mixer = mixerOwned.get();
    engine.addSystem(std::make_unique<eng::AudioSystem>(engine, std::move(mixerOwned), kAssets + "/audio"));
    engine.addSystem(std::make_unique<eng::RenderSystem>(engine, std::make_unique<eng::NullRenderer>()));
    markers = &engine.addSystem(std::make_unique<eng::NavigationMarkers>(engine));
    auto deviceOwned = std::make_unique<eng::HeadlessDevice>();
    device = deviceOwned.get();
    engine.addSystem(std::make_unique<eng::DeviceServices>(engine, std::move(deviceOwned)));

    eng::TypeRegistry& types = engine.types();
    eng::registerPhysicsTypes(types);
    eng::registerAnimTypes(types);
    eng::registerRenderTypes(types);
    eng::registerAudioTypes(types);
    registerStateTypes(types);
    registerMissionTypes(types);
    registerSharkTypes(types);
    registerWorldTypes(types);
  }
  ~HeadlessWorld() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // `objects` is the JSON array of the scene's root objects; nothing has started yet.
  void mount(const std::string& objects) { mountSceneText(R"({"name": "Test", "objects": )" + objects + "}"); }
  // A scene file under tests/world/fixtures.
  void mountFixture(const std::string& name) { mountFile(kFixtures + "/" + name); }
  // A whole scene file's text.
  void mountSceneText(const std::string& scene) {
    auto file = dir_ / ("scene" + std::to_string(++scenes_) + ".json");
    std::ofstream(file) << scene;
    mountFile(file.string());
  }
  static std::string fixtureText(const std::string& name) {
    std::ifstream in(kFixtures + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  double now() { return engine.time().time(); }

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
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  // Moves an object without a rigid body's physics; its colliders follow at the next step.
  void place(const std::string& path, eng::Vec3 p) { object(path).transform().setPosition(p); }
  bool logged(const std::string& line) { return engine.log().contains(line); }
  int countLogged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine.log().captured()) n += l.text == line;
    return n;
  }
  std::vector<eng::GameObject*> rootsNamed(const std::string& name) {
    std::vector<eng::GameObject*> out;
    for (const auto& root : engine.activeScene()->roots())
      if (root->name() == name && !root->destroyPending()) out.push_back(root.get());
    return out;
  }

  eng::Engine engine;
  eng::Prefs* prefs = nullptr;
  eng::Input* input = nullptr;
  eng::PhysicsWorld* physics = nullptr;
  eng::NullMixer* mixer = nullptr;
  eng::NavigationMarkers* markers = nullptr;
  eng::HeadlessDevice* device = nullptr;

 private:
  void mountFile(const std::string& file) { engine.replaceScene(loader_.load({"", file}, -1)); }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("world-level-test-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  int scenes_ = 0;

 protected:
  // Kept for the whole test: it owns the prefab templates that scenes refer to.
  eng::SceneLoader loader_{engine, kAssets};
};

inline ::testing::AssertionResult nearVec(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace worldtest
