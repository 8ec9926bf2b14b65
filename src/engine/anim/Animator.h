#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/PoseMixer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

// A state machine driven by named parameters. Each animation update it takes at most one transition,
// plays the current state's clip on the transforms below its object and raises the clip's events as
// operation calls on its object. Misused names are logged (a warning on every call) and change nothing.
// Deactivation loses the state: the machine restarts in its default state with default values.
// `controller` is scene data; it is not meant to change while the animator plays.
class Animator : public AnimatedComponent {
 public:
  static constexpr const char* kTypeName = "Animator";
  static void describe(TypeBuilder<Animator>& b) {
    b.field("controller", &Animator::controller).field("speed", &Animator::speed);
  }

  AnimatorController controller;
  float speed = 1;

  Animator() = default;
  // A copy takes the scene data, never the playback of the original.
  Animator(const Animator& other) : AnimatedComponent(other), controller(other.controller), speed(other.speed) {}

  void setBool(const std::string& name, bool value);
  void setInteger(const std::string& name, int value);
  void setFloat(const std::string& name, float value);
  // Stays set until a transition that tests it fires, or until resetTrigger.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  // Unknown names read as false / 0. getBool also reads whether a trigger is set.
  bool getBool(const std::string& name) const;
  int getInteger(const std::string& name) const;
  float getFloat(const std::string& name) const;
  bool hasParameter(const std::string& name) const { return controller.parameterIndex(name) >= 0; }

  // "" when the graph has no state to play.
  std::string currentStateName() const;
  bool isInState(const std::string& name) const { return !name.empty() && currentStateName() == name; }
  // Grows past 1 as the state keeps playing (looping or holding its last pose).
  float currentNormalizedTime() const;
  bool isInTransition() const { return machine_ && machine_->fading(); }

  void advance(double dt) override;

 private:
  void onDisabled() override;
  StateMachine& machine();
  // The value to write, or nullptr after logging why it cannot be written.
  ParameterValue* writable(const std::string& name, ParamType type);
  // The value to read, or none after logging why; `alsoTrigger` lets a bool read see a trigger.
  std::optional<ParameterValue> readable(const std::string& name, ParamType type, bool alsoTrigger = false) const;
  bool typeFits(const std::string& name, ParamType actual, ParamType wanted, bool alsoTrigger) const;
  void sample(int state, double time, float weight);
  ClipBinding& binding(int clip);

  std::unique_ptr<StateMachine> machine_;
  std::vector<ClipBinding> bindings_;
  PoseMixer mixer_;
  uint64_t resets_ = 0;
};

}  // namespace eng
