#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTraits.h"

namespace eng {

class Random;

// A value drawn anew for each use, uniformly from [min, max]; a constant when both ends are equal.
struct FloatRange {
  float min = 0;
  float max = 0;

  float draw(Random& random) const;
};

// Scene JSON: a number for a constant, or [min, max].
template <>
struct FieldTraits<FloatRange> {
  static void read(const nlohmann::json& j, FloatRange& v, FieldReader& r);
  static void remap(FloatRange&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
