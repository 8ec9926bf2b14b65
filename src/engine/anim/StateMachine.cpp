#include "engine/anim/StateMachine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

StateMachine::StateMachine(const AnimatorController& controller, bool playable) : controller_(controller) {
  for (const auto& p : controller.parameters) parameters_.push_back(ParameterValue::initialOf(p));
  if (!playable) return;
  for (const auto& s : controller.states) stateClips_.push_back(s.clip.empty() ? -1 : controller.clips.indexOf(s.clip));
  current_.state = controller.defaultStateIndex();
}

std::vector<StateMachine::Sweep> StateMachine::step(double dt) {
  std::vector<Sweep> sweeps;
  if (current_.state < 0) return sweeps;
  if (!fading()) tryTransition();
  advance(current_, dt, sweeps);
  if (fading_.state >= 0) {
    advance(fading_, dt, sweeps);
    blendElapsed_ += Time::toTicks(dt);
    if (blendElapsed_ >= blendDuration_) fading_.state = -1;
  }
  return sweeps;
}

float StateMachine::currentWeight() const {
  if (fading_.state < 0 || blendDuration_ <= 0) return 1.f;
  return static_cast<float>(std::clamp(double(blendElapsed_) / double(blendDuration_), 0.0, 1.0));
}

float StateMachine::normalizedTime(const Playhead& p) const {
  return p.state < 0 ? 0.f : static_cast<float>(p.time / lengthOf(p.state));
}

bool StateMachine::tryTransition() {
  // Transitions from any state come first, then the current state's own, each in list order.
  for (bool anyState : {true, false}) {
    for (const StateTransition& t : controller_.transitions) {
      if (t.fromAnyState() != anyState || !allows(t)) continue;
      fire(t);
      return true;
    }
  }
  return false;
}

bool StateMachine::allows(const StateTransition& t) const {
  const int to = controller_.stateIndex(t.to);
  if (t.fromAnyState()) {
    if (to == current_.state && !t.canTransitionToSelf) return false;
  } else if (controller_.stateIndex(t.from) != current_.state) {
    return false;
  }
  if (t.hasExitTime() && normalizedTime(current_) < t.exitTime) return false;
  for (const auto& c : t.conditions)
    if (!parameters_[static_cast<size_t>(controller_.parameterIndex(c.param))].satisfies(c)) return false;
  return true;
}

void StateMachine::fire(const StateTransition& t) {
  for (const auto& c : t.conditions) {
    ParameterValue& p = parameters_[static_cast<size_t>(controller_.parameterIndex(c.param))];
    if (p.type == ParamType::Trigger) p.flag = false;
  }
  if (t.duration > 0 && clipOf(current_.state) >= 0) {
    fading_ = current_;
    blendElapsed_ = 0;
    blendDuration_ = std::max<int64_t>(1, Time::toTicks(t.duration));
  }
  const int to = controller_.stateIndex(t.to);
  // A state entered at a negative speed plays back from its end.
  current_ = {to, speedOf(to) < 0 ? lengthOf(to) : 0.0};
}

double StateMachine::speedOf(int state) const {
  const AnimatorState& s = controller_.states[static_cast<size_t>(state)];
  double speed = s.speed;
  if (!s.speedParameter.empty())
    speed *= parameters_[static_cast<size_t>(controller_.parameterIndex(s.speedParameter))].number;
  return speed;
}

double StateMachine::lengthOf(int state) const {
  const int clip = clipOf(state);
  const double length = clip < 0 ? 0.0 : controller_.clips.clips[static_cast<size_t>(clip)].duration();
  return length > 0 ? length : 1.0;
}

void StateMachine::advance(Playhead& p, double dt, std::vector<Sweep>& sweeps) const {
  const double from = p.time;
  p.time += dt * speedOf(p.state);
  if (const int clip = clipOf(p.state); clip >= 0) sweeps.push_back({clip, from, p.time});
}

}  // namespace eng
