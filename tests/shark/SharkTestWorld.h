#pragma once
// A headless engine with input, physics and animation, the shark prefab from the game's assets and the
// small fixture scenes of tests/shark/fixtures/sharkbody, all read by the real loader.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "shark/EdibleMeat.h"
#include "shark/SetYPostionScript.h"
#include "shark/SharkController.h"
#include "shark/SharkTypes.h"

namespace sharktest {

// Stands in for the prey subsystem's meat piece.
class TestMeat : public eng::Component, public EdibleMeat {
 public:
  static constexpr const char* kTypeName = "TestMeat";
  static void describe(eng::TypeBuilder<TestMeat>& b) { b.field("meatPoint", &TestMeat::meatPoint); }
  int meatPoint = 5;
  int healthPoints() const override { return meatPoint; }
};

// Remembers the names of the objects whose colliders entered its own.
class TouchProbe : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TouchProbe";
  std::vector<std::string> touchedBy;
  void triggerEnter(eng::Component& other) override { touchedBy.push_back(other.gameObject().name()); }
};

class SharkTestWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame

  SharkTestWorld() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    input = &engine.addSystem(std::make_unique<eng::Input>(engine.log()));
    engine.addSystem(std::make_unique<eng::PhysicsWorld>());
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    eng::registerPhysicsTypes(engine.types());
    eng::registerAnimTypes(engine.types());
    eng::registerRenderTypes(engine.types());
    registerSharkTypes(engine.types());
    engine.types().add<TestMeat>();
    engine.types().add<TouchProbe>();
    assets = std::make_unique<eng::SceneLoader>(engine, SHARK_TEST_DIR "/../assets");
    fixtures = std::make_unique<eng::SceneLoader>(engine, SHARK_TEST_DIR "/shark/fixtures/sharkbody");
    fixtures->install(engine.scenes());
  }

  // Makes a fixture scene the active one; nothing has started yet.
  void load(const std::string& file) { engine.scenes().loadNow(file); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  double now() { return engine.time().time(); }

  // A copy of the game's shark prefab in the active scene, free to swim at any depth: its surface holder
  // is off, as in a deep-sea level.
  SharkController& spawnShark(eng::Vec3 position = eng::Vec3(0), eng::Vec3 euler = eng::Vec3(0)) {
    eng::GameObject& shark = engine.instantiate(assets->prefab("prefabs/shark.json"), position, eng::fromEuler(euler));
    shark.getComponent<SetYPostionScript>()->setEnabled(false);
    return *shark.getComponent<SharkController>();
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine.activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(std::string("no ") + T::kTypeName + " at " + path);
    return *c;
  }

  eng::Engine engine;
  eng::Input* input = nullptr;
  std::unique_ptr<eng::SceneLoader> assets;
  std::unique_ptr<eng::SceneLoader> fixtures;
};

inline ::testing::AssertionResult near(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace sharktest
