/*
 * Tracks buttons, position and the frame's movement. press and release expect a button that passed
 * validButton, since they index the array directly.
 */
#include "engine/input/PointerState.h"

namespace eng {

void PointerState::clearEdges() {
  for (auto& b : buttons_) b.down = b.up = false;
  delta_ = {0, 0};
}

void PointerState::press(int button, Vec2 at) {
  // A finger lands anywhere: jumping there is not movement.
  position_ = at;
  Button& b = buttons_[button];
  if (b.held) return;
  b.held = true;
  b.down = true;
}

void PointerState::move(Vec2 to) {
  // Steps add up: moving x from 10 to 15 and then to 12 gives a delta of 5 - 3 = 2.
  delta_ += to - position_;
  position_ = to;
}

void PointerState::release(int button) {
  Button& b = buttons_[button];
  if (!b.held) return;
  b.held = false;
  b.up = true;
}

void PointerState::releaseAll() {
  for (int b = 0; b < kButtons; ++b) release(b);
}

}  // namespace eng
