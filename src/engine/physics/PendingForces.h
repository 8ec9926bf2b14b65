#pragma once
#include "engine/math/Math.h"
#include "engine/physics/ForceMode.h"

namespace eng {

// Forces and torques added since the last physics step, kept per mode; the step turns them into
// velocity changes and clears them.
struct PendingForces {
  Vec3 linear[4]{Vec3(0), Vec3(0), Vec3(0), Vec3(0)};  // indexed by ForceMode
  Vec3 angular[4]{Vec3(0), Vec3(0), Vec3(0), Vec3(0)};

  void addLinear(Vec3 v, ForceMode mode) { linear[int(mode)] += v; }
  void addAngular(Vec3 v, ForceMode mode) { angular[int(mode)] += v; }
  void clear() { *this = PendingForces{}; }
};

}  // namespace eng
