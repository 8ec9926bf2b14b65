/*
 * Stores an event argument under the type its JSON value has, telling integers from floats by how
 * the number is written: 1 becomes an int, 1.0 a float.
 */
#include "engine/anim/EventArg.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

void FieldTraits<EventArg>::read(const nlohmann::json& j, EventArg& v, FieldReader& r) {
  if (j.is_null()) {
    v.value = {};
  } else if (j.is_boolean()) {
    v.value = j.get<bool>();
  } else if (j.is_number_integer()) {
    auto wide = j.get<long long>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
      r.fail("integer out of range");
    v.value = static_cast<int>(wide);
  } else if (j.is_number()) {
    // A double beyond float's range, such as 1e39, turns infinite in this conversion.
    auto f = j.get<float>();
    if (!std::isfinite(f)) r.fail("expected a finite number");
    v.value = f;
  } else if (j.is_string()) {
    v.value = j.get<std::string>();
  } else {
    r.fail("expected a number, bool, string or null");
  }
}

}  // namespace eng
