#pragma once

namespace eng {

// The motors that shake a player's hands: the gamepads'. The platform layer hands one to Input;
// without one (no pad support, headless) a rumble does nothing.
class RumbleMotor {
 public:
  virtual ~RumbleMotor() = default;
  // Runs every pad's motors at `strength` (0 to 1) for `milliseconds`; false when no pad did.
  virtual bool rumble(float strength, int milliseconds) = 0;
};

}  // namespace eng
