#pragma once

namespace eng {

// How a force added to a rigid body turns into a change of velocity at the next physics step.
enum class ForceMode {
  Force,           // dv = F / m * step
  Acceleration,    // dv = a * step, whatever the mass
  Impulse,         // dv = J / m
  VelocityChange,  // dv = v, whatever the mass
};

}  // namespace eng
