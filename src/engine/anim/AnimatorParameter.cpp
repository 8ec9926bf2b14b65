#include "engine/anim/AnimatorParameter.h"

#include <cmath>
#include <limits>

namespace eng {

std::optional<DataProblem> AnimatorParameter::problem() const {
  if (name.empty()) return problemAt({"name"}, "a parameter needs a name");
  if (!initial.given) return std::nullopt;
  const bool wantsBool = type == ParamType::Bool || type == ParamType::Trigger;
  if (wantsBool != initial.isBool)
    return problemAt({"default"}, withArticle(type) + " parameter starts as " + (wantsBool ? "true or false" : "a number"));
  if (type == ParamType::Int && (initial.number != std::floor(initial.number) ||
                                 std::abs(initial.number) > std::numeric_limits<int>::max()))
    return problemAt({"default"}, "an int parameter starts as a whole number");
  if (type == ParamType::Float && std::abs(initial.number) > std::numeric_limits<float>::max())
    return problemAt({"default"}, "number out of range");
  return std::nullopt;
}

}  // namespace eng
