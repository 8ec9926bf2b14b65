#pragma once
#include <string>

#include "engine/anim/Clip.h"

namespace eng {

// One clip of a LegacyAnimation as a playable state: its own time, speed, weight and wrap mode.
// Time is in seconds and not wrapped; the wrap mode maps it before sampling.
class AnimationState {
 public:
  AnimationState(const Clip& clip, int clipIndex)
      : wrapMode(clip.wrap), name_(clip.name), clipIndex_(clipIndex), length_(clip.duration()) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  double time() const { return time_; }
  void setTime(double t) { time_ = t; }
  float normalizedTime() const { return length_ > 0 ? static_cast<float>(time_ / length_) : 0.f; }
  void setNormalizedTime(float n) { time_ = double(n) * length_; }
  float weight() const { return weight_; }
  bool isPlaying() const { return playing_; }

  float speed = 1;  // negative plays backwards
  WrapMode wrapMode;

 private:
  friend class LegacyAnimation;

  std::string name_;
  int clipIndex_;
  float length_;
  double time_ = 0;
  float weight_ = 0;
  bool playing_ = false;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second; 0 when not fading
  bool stopWhenFaded_ = false;
};

}  // namespace eng
