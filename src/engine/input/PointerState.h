#pragma once
#include <array>

#include "engine/math/MathTypes.h"

namespace eng {

// The pointer: up to three buttons (0 is the primary: left mouse button or a finger), its position in
// screen pixels and how far it moved during the frame.
class PointerState {
 public:
  static constexpr int kButtons = 3;
  static bool validButton(int b) { return b >= 0 && b < kButtons; }

  void clearEdges();
  void press(int button, Vec2 at);
  void move(Vec2 to);
  void release(int button);
  void releaseAll();

  bool held(int b) const { return validButton(b) && buttons_[b].held; }
  bool wentDown(int b) const { return validButton(b) && buttons_[b].down; }
  bool wentUp(int b) const { return validButton(b) && buttons_[b].up; }
  Vec2 position() const { return position_; }
  Vec2 delta() const { return delta_; }

 private:
  struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  std::array<Button, kButtons> buttons_{};
  Vec2 position_{0, 0};
  Vec2 delta_{0, 0};
};

}  // namespace eng
