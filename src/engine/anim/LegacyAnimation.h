#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/PoseMixer.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

// A clip player: named clips, each a state with its own time, speed and weight, in list order.
// Clips advance by scaled frame time in the animation update; events fire as the playhead passes them.
class LegacyAnimation : public AnimatedComponent {
 public:
  static constexpr const char* kTypeName = "LegacyAnimation";
  static void describe(TypeBuilder<LegacyAnimation>& b) {
    b.field("clips", &LegacyAnimation::clips)
        .field("clip", &LegacyAnimation::clip)
        .field("playAutomatically", &LegacyAnimation::playAutomatically);
  }

  ClipList clips;
  std::string clip;  // played on enable when playAutomatically
  bool playAutomatically = true;

  LegacyAnimation() = default;
  // A copy takes the scene data, never the playback of the original.
  LegacyAnimation(const LegacyAnimation& other)
      : AnimatedComponent(other), clips(other.clips), clip(other.clip), playAutomatically(other.playAutomatically) {}

  // Plays at full weight and stops every other clip. A clip already playing is not rewound; one that is
  // not starts from its current time. False for an unknown name or an inactive object.
  bool play(const std::string& name);
  bool play() { return play(clip); }
  // Fades `name` in over `fade` seconds while every other playing clip fades out and then stops.
  bool crossFade(const std::string& name, float fade = 0.3f);
  void stop();
  void stop(const std::string& name);
  bool isPlaying() const;
  bool isPlaying(const std::string& name) const;

  // None for an unknown name.
  AnimationState* state(const std::string& name);
  std::vector<AnimationState>& states();
  // The last clip listed; none when there are no clips.
  AnimationState* lastState();

  void advance(double dt) override;

 private:
  void onEnabled() override;
  void onDisabled() override;
  AnimationState* playable(const std::string& name, const char* what);
  static void halt(AnimationState& s);
  // Advances one state and samples it; a non-looping clip that reaches its end stops there.
  void step(AnimationState& s, double dt, std::vector<const ClipEvent*>& due);
  ClipBinding& binding(int clip);

  std::vector<AnimationState> states_;
  bool statesBuilt_ = false;
  std::vector<ClipBinding> bindings_;
  PoseMixer mixer_;
  uint64_t resets_ = 0;
};

}  // namespace eng
