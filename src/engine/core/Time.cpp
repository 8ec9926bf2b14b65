#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Time::setTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) return;
  pendingScale_ = std::min(scale, 100.0);
}

void Time::advance(double measuredSeconds) {
  ++frame_;
  scale_ = pendingScale_;
  // A broken clock's NaN or infinity would poison every later time; such a frame counts as empty.
  double raw = std::isfinite(measuredSeconds) ? std::clamp(measuredSeconds, 0.0, kMaxDeltaTime) : 0.0;
  double scaled = std::min(raw * scale_, kMaxDeltaTime);
  rawElapsed_ += raw;
  scaledElapsed_ += scaled;
  unscaledDeltaTicks_ = toTicks(rawElapsed_) - unscaledTicks_;
  deltaTicks_ = toTicks(scaledElapsed_) - gameTicks_;
  unscaledTicks_ += unscaledDeltaTicks_;
  gameTicks_ += deltaTicks_;
}

}  // namespace eng
