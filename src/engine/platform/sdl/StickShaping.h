#pragma once
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace eng {

// Sticks rest a little off centre and wear; inside this radius they read as centred.
constexpr float kStickDeadZone = 0.2f;
// A trigger counts as pressed past kTriggerPress and lets go below kTriggerRelease, so that a finger
// resting near the threshold does not chatter.
constexpr float kTriggerPress = 0.5f;
constexpr float kTriggerRelease = 0.35f;

// An SDL controller axis value as a number in [-1, 1].
float axisUnit(std::int16_t raw);
// Radial dead zone: nothing inside `deadZone`, then the rest of the travel rescaled to reach 1 at the
// edge, keeping the direction; the result never leaves the unit circle.
Vec2 shapeStick(Vec2 raw, float deadZone = kStickDeadZone);
// The trigger's next pressed state from its travel in [0, 1] and whether it was pressed.
bool triggerPressed(float travel, bool wasPressed);

}  // namespace eng
