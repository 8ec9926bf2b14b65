#pragma once
#include "engine/math/MathTypes.h"

namespace eng {

// Where the UI takes its clicks from. Only real pointers reach it (the left mouse button, the first
// finger), never the steer hold that keys and sticks put on pointer button 0 in Input, so steering
// over a button can never click it. Positions are window pixels from the top-left corner.
class UiPointerSink {
 public:
  virtual ~UiPointerSink() = default;
  virtual void pointerDown(Vec2 position) = 0;
  virtual void pointerMove(Vec2 position) = 0;
  virtual void pointerUp(Vec2 position) = 0;
};

}  // namespace eng
