#pragma once
#include <string>

#include "engine/anim/StrictStruct.h"

namespace eng {

// A state of the graph: the clip it plays (optional) at `speed`, times the float parameter
// `speedParameter` if one is named. Scene JSON {"name": "Swim", "clip": "Swim", "speedParameter": "velocity"}.
struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1;
  std::string speedParameter;

  static void describeFields(StructFields<AnimatorState>& f) {
    f.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("speedParameter", &AnimatorState::speedParameter);
  }
};
template <>
struct FieldTraits<AnimatorState> : StrictStructTraits<AnimatorState> {};

}  // namespace eng
