#pragma once
#include "engine/core/Arg.h"
#include "engine/core/FieldTraits.h"

namespace eng {

// The optional argument an animation event passes to its operation: none, a bool, int, float or string.
struct EventArg {
  Arg value;
};

template <>
struct FieldTraits<EventArg> {
  static void read(const nlohmann::json& j, EventArg& v, FieldReader& r);
  static void remap(EventArg&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
