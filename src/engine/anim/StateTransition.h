#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/StrictStruct.h"
#include "engine/anim/TransitionCondition.h"

namespace eng {

// A move from state `from` ("*": from any state) to state `to` when every condition holds and, if
// `exitTime` is given, once the state's normalised time has reached it. `duration` seconds of blend.
// Triggers among the conditions are used up when the transition fires.
struct StateTransition {
  static constexpr const char* kAnyState = "*";

  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  float exitTime = std::numeric_limits<float>::quiet_NaN();  // scene data cannot hold NaN: "not given"
  float duration = 0;
  bool canTransitionToSelf = false;  // any-state transitions only

  static void describeFields(StructFields<StateTransition>& f) {
    f.field("from", &StateTransition::from)
        .field("to", &StateTransition::to)
        .field("conditions", &StateTransition::conditions)
        .field("exitTime", &StateTransition::exitTime)
        .field("duration", &StateTransition::duration)
        .field("canTransitionToSelf", &StateTransition::canTransitionToSelf);
  }
  bool hasExitTime() const { return !std::isnan(exitTime); }
  bool fromAnyState() const { return from == kAnyState; }
};
template <>
struct FieldTraits<StateTransition> : StrictStructTraits<StateTransition> {};

}  // namespace eng
