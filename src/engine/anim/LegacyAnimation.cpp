/*
 * Plays clips by keeping one state per clip and moving the playing ones forward on each advance. A
 * play or cross-fade only sets a state's flags, weight and fade; advance then applies the fade,
 * moves the time, gathers the events passed and hands the sample to the mixer. The pose is written
 * once all states have stepped, and the events are called last. Disabling halts every state and
 * drops the bindings.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/anim/ClipEventCall.h"
#include "engine/anim/EventSweep.h"
#include "engine/core/Engine.h"

namespace eng {

// Built on first use, one state per clip, and then kept. The index each state receives is how step
// finds its clip and binding again.
std::vector<AnimationState>& LegacyAnimation::states() {
  if (!statesBuilt_) {
    for (size_t i = 0; i < clips.clips.size(); ++i) states_.emplace_back(clips.clips[i], static_cast<int>(i));
    statesBuilt_ = true;
  }
  return states_;
}

AnimationState* LegacyAnimation::state(const std::string& name) {
  for (auto& s : states())
    if (s.name() == name) return &s;
  return nullptr;
}

AnimationState* LegacyAnimation::lastState() {
  auto& all = states();
  return all.empty() ? nullptr : &all.back();
}

AnimationState* LegacyAnimation::playable(const std::string& name, const char* what) {
  AnimationState* s = state(name);
  if (!s) {
    log().line("Animation on '" + gameObject().name() + "': no clip named '" + name + "' to " + what + ".");
    return nullptr;
  }
  // A play on an object being deactivated would be dropped by the deactivation anyway.
  if (!gameObject().activeInHierarchy()) {
    log().line("Animation on '" + gameObject().name() + "' is inactive: '" + name + "' was not started.");
    return nullptr;
  }
  return s;
}

// Also rewinds, so the next play of this clip starts from time 0.
void LegacyAnimation::halt(AnimationState& s) {
  s.playing_ = false;
  s.time_ = 0;
  s.weight_ = 0;
  s.fadeRate_ = 0;
  s.stopWhenFaded_ = false;
}

bool LegacyAnimation::play(const std::string& name) {
  AnimationState* s = playable(name, "play");
  if (!s) return false;
  // Reading states_ directly is fine here, as playable has already built it through state().
  for (auto& other : states_)
    if (&other != s) halt(other);
  s->playing_ = true;
  s->weight_ = 1;
  s->fadeRate_ = 0;
  s->stopWhenFaded_ = false;
  return true;
}

bool LegacyAnimation::crossFade(const std::string& name, float fade) {
  // Also keeps the division below from meeting a zero fade.
  if (fade <= 0) return play(name);
  AnimationState* s = playable(name, "cross-fade to");
  if (!s) return false;
  // Weight per second: a fade of 0.5 s gives 2, so a step of 0.1 s moves the weight by 0.2.
  const float rate = 1.f / fade;
  for (auto& other : states_) {
    if (&other == s || !other.playing_) continue;
    other.fadeTarget_ = 0;
    other.fadeRate_ = rate;
    other.stopWhenFaded_ = true;
  }
  // A clip already playing keeps its weight and rises from there, so one caught halfway through
  // fading out turns around without a jump.
  if (!s->playing_) {
    s->playing_ = true;
    s->weight_ = 0;
  }
  s->fadeTarget_ = 1;
  s->fadeRate_ = rate;
  s->stopWhenFaded_ = false;
  return true;
}

void LegacyAnimation::stop() {
  for (auto& s : states()) halt(s);
}

void LegacyAnimation::stop(const std::string& name) {
  if (AnimationState* s = state(name)) halt(*s);
}

// States not built yet mean that nothing has played, so there is no need to build them here.
bool LegacyAnimation::isPlaying() const {
  for (const auto& s : states_)
    if (s.playing_) return true;
  return false;
}

bool LegacyAnimation::isPlaying(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name() == name) return s.playing_;
  return false;
}

void LegacyAnimation::onEnabled() {
  if (playAutomatically && !clip.empty()) play(clip);
}

void LegacyAnimation::onDisabled() {
  for (auto& s : states_) halt(s);
  // The next play after enabling looks its objects up again, which picks up changes in the
  // hierarchy.
  bindings_.clear();
  ++resets_;
}

void LegacyAnimation::advance(double dt) {
  std::vector<const ClipEvent*> due;
  for (auto& s : states()) {
    if (!s.playing_) continue;
    if (s.fadeRate_ > 0) {
      s.weight_ = moveTowards(s.weight_, s.fadeTarget_, static_cast<float>(s.fadeRate_ * dt));
      if (s.weight_ == s.fadeTarget_) {
        s.fadeRate_ = 0;
        // A clip that has faded out is halted before it steps, so it adds no pose and no events in
        // this frame.
        if (s.stopWhenFaded_) {
          halt(s);
          continue;
        }
      }
    }
    step(s, dt, due);
  }
  // Events wait until the pose is written, so operations see the new pose and can play or stop
  // clips without disturbing the loop above.
  mixer_.apply();

  // An event may deactivate this object; what was due after that point is dropped with the playback.
  const uint64_t resets = resets_;
  for (const ClipEvent* e : due) {
    if (resets_ != resets) break;
    callClipEvent(gameObject(), *e);
  }
}

void LegacyAnimation::step(AnimationState& s, double dt, std::vector<const ClipEvent*>& due) {
  const Clip& c = clips.clips[static_cast<size_t>(s.clipIndex_)];
  const double from = s.time_;
  s.time_ += s.speed * dt;
  // Only Once ends by itself. Loop and ClampForever let time_ run on and wrap it when sampling, so
  // a clamped clip still counts as playing while it holds its last pose.
  const bool ended =
      s.wrapMode == WrapMode::Once && ((s.speed > 0 && s.time_ >= s.length_) || (s.speed < 0 && s.time_ <= 0));
  // The last sweep of a clip that stops includes its end, so an event placed there still fires.
  for (const ClipEvent* e : eventsSwept(c, s.wrapMode, from, s.time_, ended)) due.push_back(e);
  // A clip that stops rests on its end pose rather than on the last frame before it.
  const float at = ended ? (s.speed > 0 ? s.length_ : 0.f) : c.wrapTime(s.time_, s.wrapMode);
  mixer_.addClip(c, binding(s.clipIndex_), at, s.weight_);
  // Must come last: halt zeroes the time and weight that the sweep and the sample use.
  if (ended) halt(s);
}

ClipBinding& LegacyAnimation::binding(int index) {
  // The table is empty at first and after a disable. Each clip binds when first stepped, so a clip
  // that is not played logs no missing paths.
  if (bindings_.size() != clips.clips.size()) bindings_.assign(clips.clips.size(), {});
  ClipBinding& b = bindings_[static_cast<size_t>(index)];
  if (!b.isBound()) b.bind(clips.clips[static_cast<size_t>(index)], gameObject(), log());
  return b;
}

}  // namespace eng
