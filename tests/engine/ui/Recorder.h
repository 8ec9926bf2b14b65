/*
 * Gives user-interface tests a component that writes down the calls it receives and a fixture with
 * an engine ready for UI scenes. A test mounts a scene from JSON text, steps frames or drives the
 * interface, then reads the recorded texts in order of arrival.
 */
#pragma once
// A target for scene-bound events: each operation notes what reached it.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "support/SceneText.h"

namespace uitest {

class Recorder : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  static void describe(eng::TypeBuilder<Recorder>& b) {
    // These are the names that scene text uses under "op"; the parameter type of each method
    // decides which argument fits.
    b.op("Hit", &Recorder::hit).op("Value", &Recorder::value).op("Name", &Recorder::name);
  }
  std::vector<std::string> calls;
  void hit(std::string what) { calls.push_back(what); }
  // std::to_string writes six decimals, so 20.5 becomes "value 20.500000". Expected texts are best
  // built with the same call.
  void value(float v) { calls.push_back("value " + std::to_string(v)); }
  void name(eng::GameObject* o) { calls.push_back("name " + (o ? o->name() : std::string("none"))); }
};

// A headless engine with the user-interface system, its types and the recorder.
struct UiFixture : ::testing::Test {
  eng::Engine engine;
  eng::UiSystem* ui = nullptr;
  scenetest::SceneText scenes;

  UiFixture() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    // The engine owns the system; this pointer is only a shortcut to it.
    ui = &engine.addSystem(std::make_unique<eng::UiSystem>(engine));
    eng::registerUiTypes(engine.types());
    engine.types().add<Recorder>();
  }
  void mount(const std::string& json) {
    scenes.mount(engine, json);
    // One frame has already run when mount returns.
    engine.frame(0.02);
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine.activeScene()->find(path);
    // A wrong path ends the test with a readable message instead of a null dereference.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& get(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }
  // Works only for scenes that put a Recorder at /Canvas/Log.
  std::vector<std::string>& calls() { return get<Recorder>("/Canvas/Log").calls; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
};

}  // namespace uitest
