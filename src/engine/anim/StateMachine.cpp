/*
 * Runs an animator graph: the constructor turns the graph's names into indices, and each step
 * fires at most one route, advances the playheads and records how far each clip moved. Routes keep
 * pointers into the controller's transition list, so the controller must outlive the machine and
 * that list must not change. A state index of -1 means no state, both for the current and for the
 * fading playhead.
 */
#include "engine/anim/StateMachine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

// Parameters are filled before the early return, so they exist even when nothing plays; the
// current state then stays -1 and step returns no sweeps.
StateMachine::StateMachine(const AnimatorController& controller, bool playable) : controller_(controller) {
  for (const auto& p : controller.parameters) parameters_.push_back(ParameterValue::initialOf(p));
  if (!playable) return;
  for (const auto& s : controller.states) {
    stateClips_.push_back(s.clip.empty() ? -1 : controller.clips.indexOf(s.clip));
    speedParams_.push_back(s.speedParameter.empty() ? -1 : controller.parameterIndex(s.speedParameter));
  }
  // Two passes put the any-state routes first, and tryTransition takes the first route that is
  // allowed, so this order is their priority.
  for (bool anyState : {true, false}) {
    for (const StateTransition& t : controller.transitions) {
      if (t.fromAnyState() != anyState) continue;
      Route r{&t, anyState ? -1 : controller.stateIndex(t.from), controller.stateIndex(t.to), {}};
      for (const auto& c : t.conditions) r.conditionParams.push_back(controller.parameterIndex(c.param));
      routes_.push_back(std::move(r));
    }
  }
  current_.state = controller.defaultStateIndex();
}

const std::vector<StateMachine::Sweep>& StateMachine::step(double dt) {
  sweeps_.clear();
  if (current_.state < 0) return sweeps_;
  // No transition is tried during a blend, so fire never overwrites a state that is still fading
  // out.
  if (!fading()) tryTransition();
  advance(current_, dt, sweeps_);
  if (fading_.state >= 0) {
    advance(fading_, dt, sweeps_);
    blendElapsed_ += Time::toTicks(dt);
    if (blendElapsed_ >= blendDuration_) fading_.state = -1;
  }
  return sweeps_;
}

float StateMachine::currentWeight() const {
  if (fading_.state < 0 || blendDuration_ <= 0) return 1.f;
  return static_cast<float>(std::clamp(double(blendElapsed_) / double(blendDuration_), 0.0, 1.0));
}

// Not wrapped: 3 s into a 2 s clip gives 1.5, so an exit time above 1 waits for more than one
// pass.
float StateMachine::normalizedTime(const Playhead& p) const {
  return p.state < 0 ? 0.f : static_cast<float>(p.time / lengthOf(p.state));
}

bool StateMachine::tryTransition() {
  for (const Route& r : routes_) {
    if (!allows(r)) continue;
    fire(r);
    return true;
  }
  return false;
}

bool StateMachine::allows(const Route& r) const {
  const StateTransition& t = *r.transition;
  if (r.from < 0) {
    if (r.to == current_.state && !t.canTransitionToSelf) return false;
  } else if (r.from != current_.state) {
    return false;
  }
  if (t.hasExitTime() && normalizedTime(current_) < t.exitTime) return false;
  for (size_t i = 0; i < t.conditions.size(); ++i)
    if (!parameters_[static_cast<size_t>(r.conditionParams[i])].satisfies(t.conditions[i])) return false;
  return true;
}

void StateMachine::fire(const Route& r) {
  const StateTransition& t = *r.transition;
  // Only the triggers this route tested are cleared; others stay set for later steps.
  for (int param : r.conditionParams) {
    ParameterValue& p = parameters_[static_cast<size_t>(param)];
    if (p.type == ParamType::Trigger) p.flag = false;
  }
  if (t.duration > 0 && clipOf(current_.state) >= 0) {
    fading_ = current_;
    blendElapsed_ = 0;
    // At least one tick, so a very short blend never divides by zero.
    blendDuration_ = std::max<int64_t>(1, Time::toTicks(t.duration));
  }
  // A state entered at a negative speed plays back from its end.
  current_ = {r.to, speedOf(r.to) < 0 ? lengthOf(r.to) : 0.0};
}

double StateMachine::speedOf(int state) const {
  double speed = controller_.states[static_cast<size_t>(state)].speed;
  if (const int param = speedParams_[static_cast<size_t>(state)]; param >= 0)
    speed *= parameters_[static_cast<size_t>(param)].number;
  return speed;
}

double StateMachine::lengthOf(int state) const {
  const int clip = clipOf(state);
  const double length = clip < 0 ? 0.0 : controller_.clips.clips[static_cast<size_t>(clip)].duration();
  return length > 0 ? length : 1.0;
}

// The time moves even without a clip, so exit times still work there; at a negative speed the
// sweep's end lies before its start.
void StateMachine::advance(Playhead& p, double dt, std::vector<Sweep>& sweeps) const {
  const double from = p.time;
  p.time += dt * speedOf(p.state);
  if (const int clip = clipOf(p.state); clip >= 0) sweeps.push_back({clip, from, p.time});
}

}  // namespace eng
