#pragma once
#include <string>
#include <variant>

#include "engine/input/AxisSource.h"
#include "engine/math/MathTypes.h"

namespace eng {

// One queued call of the InputFeed, applied at the start of the next frame.
struct AxisSet {
  AxisSource source;
  std::string name;
  float value;
};
struct AxisMove {
  AxisSource source;
  std::string name;
  float delta;
};
struct KeyPress {
  std::string key;
};
struct KeyRelease {
  std::string key;
};
struct PointerPress {
  Vec2 position;
  int button;
};
struct PointerMove {
  Vec2 position;
};
struct PointerRelease {
  int button;
};
struct ReleaseEverything {};
struct TouchSeen {};

using InputEvent = std::variant<AxisSet, AxisMove, KeyPress, KeyRelease, PointerPress, PointerMove, PointerRelease,
                                ReleaseEverything, TouchSeen>;

}  // namespace eng
