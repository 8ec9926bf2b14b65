/*
 * Looks up an animator controller's parameters and states by name and checks that its data fits
 * together. problem() runs the checks in turn and returns the first fault found, or none. Each
 * check names the fault by a path relative to its own part, and its caller puts the outer steps in
 * front. Names are the only links between parts, so parameters and states are checked for
 * duplicates before the transitions that refer to them.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

namespace eng {

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

// Returns the first match, or -1; parameterProblem() relies on the first-match rule to find
// duplicates.
int AnimatorController::parameterIndex(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  // An unset default means the first state. A default that names no state gives -1, which
  // problem() reports.
  return defaultState.empty() ? 0 : stateIndex(defaultState);
}

std::optional<DataProblem> AnimatorController::problem() const {
  if (auto p = parameterProblem()) return p;
  if (auto p = clips.problem()) return under({"clips"}, *p);
  if (auto p = stateProblem()) return p;
  if (!defaultState.empty() && stateIndex(defaultState) < 0)
    return problemAt({"defaultState"}, "no state is named " + quoted(defaultState));
  // A bad parameter name in the second condition of the third transition is reported at
  // transitions, 2, conditions, 1, param.
  for (size_t i = 0; i < transitions.size(); ++i)
    if (auto p = transitionProblem(transitions[i])) return under({"transitions", std::to_string(i)}, *p);
  return std::nullopt;
}

std::optional<DataProblem> AnimatorController::parameterProblem() const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string at = std::to_string(i);
    if (auto p = parameters[i].problem()) return under({"parameters", at}, *p);
    // The lookup finds the first holder of a name: if entries 0 and 2 share one, entry 2 gets
    // index 0 back and is the one reported.
    if (parameterIndex(parameters[i].name) != static_cast<int>(i))
      return problemAt({"parameters", at, "name"}, "two parameters are named " + quoted(parameters[i].name));
  }
  return std::nullopt;
}

std::optional<DataProblem> AnimatorController::stateProblem() const {
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    const std::string at = std::to_string(i);
    // "*" is reserved because a transition's source uses it for any state, so a state of that name
    // could not be told apart.
    if (s.name.empty() || s.name == StateTransition::kAnyState)
      return problemAt({"states", at, "name"}, "a state needs a name other than \"*\"");
    if (stateIndex(s.name) != static_cast<int>(i))
      return problemAt({"states", at, "name"}, "two states are named " + quoted(s.name));
    // An empty clip name is allowed: such a state plays no clip.
    if (!s.clip.empty() && clips.indexOf(s.clip) < 0)
      return problemAt({"states", at, "clip"}, "no clip is named " + quoted(s.clip));
    if (!s.speedParameter.empty()) {
      int p = parameterIndex(s.speedParameter);
      // The parameter must exist and be a float; an int or bool of that name is reported with the
      // same message.
      if (p < 0 || parameters[static_cast<size_t>(p)].type != ParamType::Float)
        return problemAt({"states", at, "speedParameter"}, "no float parameter is named " + quoted(s.speedParameter));
    }
  }
  return std::nullopt;
}

std::optional<DataProblem> AnimatorController::transitionProblem(const StateTransition& t) const {
  if (!t.fromAnyState() && stateIndex(t.from) < 0)
    return problemAt({"from"}, "no state is named " + quoted(t.from) + " (\"*\" means any state)");
  if (stateIndex(t.to) < 0) return problemAt({"to"}, "no state is named " + quoted(t.to));
  if (t.hasExitTime() && t.fromAnyState())
    return problemAt({"exitTime"}, "a transition from any state has no exit time");
  if (t.hasExitTime() && t.exitTime < 0) return problemAt({"exitTime"}, "an exit time cannot be negative");
  // Without either there would be nothing to decide when the transition fires.
  if (!t.hasExitTime() && t.conditions.empty())
    return problemAt({"conditions"}, "a transition needs conditions or an exit time");
  if (t.duration < 0) return problemAt({"duration"}, "a blend duration cannot be negative");
  // Re-entry only has a meaning for "*", whose sources include the target state itself.
  if (t.canTransitionToSelf && !t.fromAnyState())
    return problemAt({"canTransitionToSelf"}, "only transitions from any state may re-enter their state");
  for (size_t i = 0; i < t.conditions.size(); ++i)
    if (auto p = conditionProblem(t.conditions[i])) return under({"conditions", std::to_string(i)}, *p);
  return std::nullopt;
}

// Checks that the parameter exists, that the mode suits its type, and that an int is compared with
// a whole number. The type comes from the parameter, as the condition holds only its name.
std::optional<DataProblem> AnimatorController::conditionProblem(const TransitionCondition& c) const {
  int index = parameterIndex(c.param);
  if (index < 0) return problemAt({"param"}, "no parameter is named " + quoted(c.param));
  const ParamType type = parameters[static_cast<size_t>(index)].type;
  const bool isTest = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
  const bool isOrder = c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less;
  // Stays false for a type the switch does not list, so such a parameter is refused.
  bool fits = false;
  switch (type) {
    case ParamType::Bool: fits = isTest; break;
    // A trigger can only be tested for being set, so IfNot is refused here although a bool accepts
    // it.
    case ParamType::Trigger: fits = c.mode == ConditionMode::If; break;
    case ParamType::Float: fits = isOrder; break;
    // An int takes every mode except If and IfNot, while a float takes only Greater and Less.
    case ParamType::Int: fits = !isTest; break;
  }
  if (!fits)
    return problemAt({"mode"}, std::string("\"") + enumName(c.mode, kConditionModeNames) + "\" cannot test the " +
                                   enumName(type, kParamTypeNames) + " parameter " + quoted(c.param));
  // 2.5 is refused because its floor is 2; 3 and -3 equal their floors and pass.
  if (type == ParamType::Int && c.value != std::floor(c.value))
    return problemAt({"value"}, "an int parameter is compared with a whole number");
  return std::nullopt;
}

}  // namespace eng
