/*
 * Reads a range from JSON, as one number or a pair, and draws values from it.
 */
#include "engine/render/FloatRange.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

namespace eng {

// A constant does not advance the generator.
float FloatRange::draw(Random& random) const { return min == max ? min : random.range(min, max); }

void FieldTraits<FloatRange>::read(const nlohmann::json& j, FloatRange& v, FieldReader& r) {
  if (j.is_number()) {
    float f = 0;
    FieldTraits<float>::read(j, f, r);
    v = {f, f};
    return;
  }
  if (!j.is_array()) r.fail("expected a number or [min, max]");
  auto f = detail::readFloats(j, 2, 2, r);
  // Swapped ends are accepted: [5, 2] becomes 2 to 5.
  v = {std::min(f[0], f[1]), std::max(f[0], f[1])};
}

}  // namespace eng
