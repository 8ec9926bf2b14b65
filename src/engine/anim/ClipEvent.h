#pragma once
#include <optional>
#include <string>

#include "engine/anim/EventArg.h"
#include "engine/anim/StrictStruct.h"

namespace eng {

// Calls operation `op` (with `arg`, if given) on the animated object's components when playback passes
// `time` seconds into the clip. Scene JSON {"time": 0.25, "op": "AttackEvent", "arg": 1}.
struct ClipEvent {
  float time = 0;
  std::string op;
  EventArg arg;

  static void describeFields(StructFields<ClipEvent>& f) {
    f.field("time", &ClipEvent::time).field("op", &ClipEvent::op).field("arg", &ClipEvent::arg);
  }
  std::optional<DataProblem> problem() const {
    if (op.empty()) return problemAt({"op"}, "an event needs the name of the operation it calls");
    if (time < 0) return problemAt({"time"}, "event times cannot be negative");
    return std::nullopt;
  }
};
template <>
struct FieldTraits<ClipEvent> : StrictStructTraits<ClipEvent> {};

}  // namespace eng
