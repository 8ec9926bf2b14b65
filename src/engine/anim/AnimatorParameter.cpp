/*
 * Reads a parameter's default together with the kind it was written as, then checks kind and range
 * against the declared type. The two are separate because the reader sees only the JSON value, not
 * the parameter's type.
 */
#include "engine/anim/AnimatorParameter.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

void FieldTraits<ParamDefault>::read(const nlohmann::json& j, ParamDefault& v, FieldReader& r) {
  if (j.is_boolean()) {
    v = {j.get<bool>() ? 1.0 : 0.0, true, true};
  } else if (j.is_number()) {
    v = {j.get<double>(), false, true};
  } else {
    r.fail("expected true, false or a number");
  }
}

std::optional<DataProblem> AnimatorParameter::problem() const {
  if (name.empty()) return problemAt({"name"}, "a parameter needs a name");
  if (!initial.given) return std::nullopt;
  const bool wantsBool = type == ParamType::Bool || type == ParamType::Trigger;
  if (wantsBool != initial.isBool)
    return problemAt({"default"},
                     withArticle(type) + " parameter starts as " + (wantsBool ? "true or false" : "a number"));
  // 2.5 fails the floor test and 3000000000 the limit; so does -2147483648, since its magnitude is
  // one above the largest int.
  if (type == ParamType::Int &&
      (initial.number != std::floor(initial.number) || std::abs(initial.number) > std::numeric_limits<int>::max()))
    return problemAt({"default"}, "an int parameter starts as a whole number");
  if (type == ParamType::Float && std::abs(initial.number) > std::numeric_limits<float>::max())
    return problemAt({"default"}, "number out of range");
  return std::nullopt;
}

}  // namespace eng
