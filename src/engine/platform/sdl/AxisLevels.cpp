/*
 * An axis that was never fed counts as 0, so a first value of 0 is dropped as unchanged.
 */
#include "engine/platform/sdl/AxisLevels.h"

namespace eng {

void AxisLevels::set(AxisSource source, const std::string& name, float value) {
  auto key = std::make_pair(source, name);
  auto it = fed_.find(key);
  const float before = it == fed_.end() ? 0.0f : it->second;
  if (value == before) return;
  fed_[key] = value;
  feed_.setAxis(source, name, value);
}

}  // namespace eng
