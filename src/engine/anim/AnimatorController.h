#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/Clip.h"
#include "engine/anim/StateTransition.h"
#include "engine/anim/StrictStruct.h"

namespace eng {

// The scene data of an animator: its parameters, clips, states and transitions. Every name a state or
// transition uses is checked when the scene is read, so a running graph never meets a dangling one.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  ClipList clips;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<StateTransition> transitions;

  static void describeFields(StructFields<AnimatorController>& f) {
    f.field("parameters", &AnimatorController::parameters)
        .field("clips", &AnimatorController::clips)
        .field("states", &AnimatorController::states)
        .field("defaultState", &AnimatorController::defaultState)
        .field("transitions", &AnimatorController::transitions);
  }
  std::optional<DataProblem> problem() const;

  int parameterIndex(const std::string& name) const;
  int stateIndex(const std::string& name) const;
  int defaultStateIndex() const;

 private:
  std::optional<DataProblem> parameterProblem() const;
  std::optional<DataProblem> stateProblem() const;
  std::optional<DataProblem> transitionProblem(const StateTransition& t) const;
  std::optional<DataProblem> conditionProblem(const TransitionCondition& c) const;
};
template <>
struct FieldTraits<AnimatorController> : StrictStructTraits<AnimatorController> {};

}  // namespace eng
