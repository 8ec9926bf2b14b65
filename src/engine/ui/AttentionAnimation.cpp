/*
 * Pulses the object's scale around the value captured on enabling, timed by the unscaled clock.
 */
#include "engine/ui/AttentionAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace eng {

void AttentionAnimation::describe(TypeBuilder<AttentionAnimation>& b) {
  b.field("amplitude", &AttentionAnimation::amplitude_).field("pulsesPerSecond", &AttentionAnimation::pulsesPerSecond_);
}

void AttentionAnimation::enabled() {
  running_ = true;
  restScale_ = transform().localScale();
  startTicks_ = time().unscaledTicks();
  factor_ = 1;
}

void AttentionAnimation::update() {
  // With amplitude 0.1 and one pulse a second, half a second gives phase 0.5, cosine -1 and factor
  // 1.1.
  double phase = Time::toSeconds(time().unscaledTicks() - startTicks_) * pulsesPerSecond_;
  // Starts at rest and swells smoothly: 1 - cos keeps the first frame at the resting size.
  factor_ = 1 + amplitude_ * 0.5f * static_cast<float>(1 - std::cos(2 * std::numbers::pi * phase));
  transform().setLocalScale(restScale_ * factor_);
}

void AttentionAnimation::disabled() {
  // Without a prior enabled(), restScale_ holds no captured scale to put back.
  if (!running_) return;
  running_ = false;
  transform().setLocalScale(restScale_);
}

}  // namespace eng
