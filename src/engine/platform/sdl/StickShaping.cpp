/*
 * Scales raw controller axes, shapes stick travel and gives triggers hysteresis.
 */
#include "engine/platform/sdl/StickShaping.h"

#include <algorithm>
#include <cmath>

namespace eng {

float axisUnit(std::int16_t raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

Vec2 shapeStick(Vec2 raw, float deadZone) {
  const float length = std::hypot(raw.x, raw.y);
  // Written as a negation so that a NaN length also reads as centred.
  if (!(length > deadZone)) return {0, 0};
  // With a dead zone of 0.2, a length of 0.6 gives 0.4 / 0.8 = 0.5.
  const float shaped = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
  return raw * (shaped / length);
}

bool triggerPressed(float travel, bool wasPressed) {
  return wasPressed ? travel >= kTriggerRelease : travel > kTriggerPress;
}

}  // namespace eng
