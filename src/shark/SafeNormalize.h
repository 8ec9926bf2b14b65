#pragma once
#include "engine/math/MathTypes.h"

// The unit vector along v, or zero for a vector too short to have a direction (glm would give NaN).
inline eng::Vec3 safeNormalize(eng::Vec3 v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : eng::Vec3(0);
}
