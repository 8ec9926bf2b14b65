#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render/Particle.h"

namespace eng {

// Where a particle drawn as a mesh stands this frame: at its position, scaled by its size, turned
// about an axis of its own by a start angle and its age times a rate of up to `spinDegrees` a second.
Mat4 particlePose(const Particle& p, float spinDegrees);

}  // namespace eng
