#pragma once
#include <string>

#include "engine/input/AxisSource.h"
#include "engine/math/MathTypes.h"

namespace eng {

// The one way input gets in: device bindings of the window, the autoplay pilot and tests all call this.
// Calls are queued and take effect together at the start of the next frame, so every component sees
// the same values for a whole frame.
class InputFeed {
 public:
  virtual ~InputFeed() = default;

  // A held value (a stick's deflection, a key-driven axis); it stays until set again.
  virtual void setAxis(AxisSource source, const std::string& name, float value) = 0;
  // Motion for the next frame only (mouse movement); several calls in one frame add up.
  virtual void moveAxis(AxisSource source, const std::string& name, float delta) = 0;
  virtual void pressKey(const std::string& key) = 0;
  virtual void releaseKey(const std::string& key) = 0;
  // Button 0 is the primary pointer: left mouse button or a finger on the screen. Pressing puts the
  // pointer at `position` (screen pixels) without counting that jump as movement.
  virtual void pressPointer(Vec2 position, int button) = 0;
  virtual void movePointer(Vec2 position) = 0;
  virtual void releasePointer(int button) = 0;
  // Everything up and every axis back to 0 (focus lost, app paused).
  virtual void releaseAll() = 0;
  // A finger touched the screen: the game shows its touch controls from then on.
  virtual void touched() = 0;
};

}  // namespace eng
