#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::setTimeScale(double scale) {
  if (scale < 0) return;
  pendingScale_ = std::min(scale, 100.0);
}

void Time::advance(double measuredSeconds) {
  ++frame_;
  scale_ = pendingScale_;
  double raw = std::clamp(measuredSeconds, 0.0, kMaxDeltaTime);
  double scaled = std::min(raw * scale_, kMaxDeltaTime);
  rawElapsed_ += raw;
  scaledElapsed_ += scaled;
  unscaledDeltaTicks_ = toTicks(rawElapsed_) - unscaledTicks_;
  deltaTicks_ = toTicks(scaledElapsed_) - gameTicks_;
  unscaledTicks_ += unscaledDeltaTicks_;
  gameTicks_ += deltaTicks_;
}

}  // namespace eng
