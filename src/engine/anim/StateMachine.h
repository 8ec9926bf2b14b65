#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParameterValue.h"

namespace eng {

// The live part of an animator: parameter values, the current state with its playback time, and the
// state fading out during a blend. It starts in the default state with the default values.
class StateMachine {
 public:
  struct Playhead {
    int state = -1;
    double time = 0;  // seconds of playback in the state, not wrapped
  };
  // How far one state's clip played in a step, for its events.
  struct Sweep {
    int clip;
    double from;
    double to;
  };

  // `playable` false keeps the parameters but plays no state (a graph that failed its check).
  StateMachine(const AnimatorController& controller, bool playable);

  std::vector<ParameterValue>& parameters() { return parameters_; }
  const std::vector<ParameterValue>& parameters() const { return parameters_; }

  // One animation step: at most one transition, evaluated on the values as they are now, then
  // playback advances by `dt`. The sweeps stay valid until the next step.
  const std::vector<Sweep>& step(double dt);

  const Playhead& current() const { return current_; }
  const Playhead* fading() const { return fading_.state >= 0 ? &fading_ : nullptr; }
  float currentWeight() const;  // below 1 while a blend runs
  int clipOf(int state) const { return state < 0 ? -1 : stateClips_[static_cast<size_t>(state)]; }
  // Playback time over the clip's length; a state without a clip counts as one second long.
  float normalizedTime(const Playhead& p) const;

 private:
  // A transition with its names turned into indices.
  struct Route {
    const StateTransition* transition;
    int from;  // -1: any state
    int to;
    std::vector<int> conditionParams;
  };

  bool tryTransition();
  bool allows(const Route& r) const;
  void fire(const Route& r);
  double speedOf(int state) const;
  double lengthOf(int state) const;
  void advance(Playhead& p, double dt, std::vector<Sweep>& sweeps) const;

  const AnimatorController& controller_;
  std::vector<ParameterValue> parameters_;
  std::vector<int> stateClips_;
  std::vector<int> speedParams_;  // per state; -1 without a speed parameter
  std::vector<Route> routes_;     // any-state transitions first, then the others, each in list order
  std::vector<Sweep> sweeps_;
  Playhead current_;
  Playhead fading_;
  // In clock ticks, so that a 0.1 s blend is over after exactly five 0.02 s frames.
  int64_t blendElapsed_ = 0;
  int64_t blendDuration_ = 0;
};

}  // namespace eng
