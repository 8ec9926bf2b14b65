#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "JsonRead.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Core.h"

namespace animtest {

constexpr double kDt = 0.02;

// Receives animation events and notes each call with the playback position the owner reports then.
class EventProbe : public eng::Component {
 public:
  static constexpr const char* kTypeName = "EventProbe";
  static void describe(eng::TypeBuilder<EventProbe>& b) {
    b.op("AttackEvent", &EventProbe::attackEvent)
        .op("DisableAttack", &EventProbe::disableAttack)
        .op("DoIdle", &EventProbe::doIdle)
        .op("Mark", &EventProbe::mark)
        .op("Hide", &EventProbe::hide);
  }

  std::vector<std::string> calls;
  std::vector<double> playheads;  // seconds into the state or clip at the moment of the call
  std::function<double()> playhead;

  void attackEvent() { note("AttackEvent"); }
  void disableAttack() { note("DisableAttack"); }
  void doIdle() { note("DoIdle"); }
  void mark(std::string s) { note("Mark " + s); }
  void hide() {
    note("Hide");
    gameObject().setActive(false);
  }

 private:
  void note(const std::string& what) {
    calls.push_back(what);
    playheads.push_back(playhead ? playhead() : 0.0);
  }
};

struct AnimFixture : ::testing::Test {
  eng::Engine engine;

  AnimFixture() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    eng::registerAnimTypes(engine.types());
    engine.types().add<EventProbe>();
  }

  eng::Animator& addAnimator(eng::GameObject& o, const nlohmann::json& controller) {
    auto* a = o.addComponent<eng::Animator>();
    a->controller = readAs<eng::AnimatorController>(controller);
    return *a;
  }
  eng::LegacyAnimation& addLegacy(eng::GameObject& o, const nlohmann::json& clips) {
    auto* a = o.addComponent<eng::LegacyAnimation>();
    a->clips = readAs<eng::ClipList>(clips);
    return *a;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  size_t linesWith(const std::string& text) {
    size_t n = 0;
    for (const auto& l : engine.log().captured()) n += l.text.find(text) != std::string::npos;
    return n;
  }
};

// A clip that holds the object's local x at `x` (one key), `length` seconds long.
inline nlohmann::json holdX(const std::string& name, float x, float length = 1, const char* wrap = "once") {
  return {{"name", name},
          {"length", length},
          {"wrap", wrap},
          {"tracks", {{{"property", "position"}, {"keys", {{{"t", 0}, {"v", {x, 0, 0}}}}}}}}};
}

// A clip that moves local x linearly from `x0` at 0 to `x1` at `length`.
inline nlohmann::json rampX(const std::string& name, float x0, float x1, float length = 1, const char* wrap = "once") {
  return {
      {"name", name},
      {"wrap", wrap},
      {"tracks",
       {{{"property", "position"}, {"keys", {{{"t", 0}, {"v", {x0, 0, 0}}}, {{"t", length}, {"v", {x1, 0, 0}}}}}}}}};
}

}  // namespace animtest
