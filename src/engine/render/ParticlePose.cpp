/*
 * Derives axis, start angle and rate from the variant alone, so nothing about the spin needs
 * storing.
 */
#include "engine/render/ParticlePose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {
float fraction(float x) { return x - std::floor(x); }
}  // namespace

Mat4 particlePose(const Particle& p, float spinDegrees) {
  const float v = p.variant;
  const float around = 6.2831853f * fraction(v * 3.7f), up = 2 * fraction(v * 5.3f) - 1;
  // Completes up to a unit axis: variant 0.5 gives up 0.3 and flat about 0.954.
  const float flat = std::sqrt(std::max(0.0f, 1 - up * up));
  const Vec3 axis{flat * std::cos(around), up, flat * std::sin(around)};
  // Between 0.4 and 1 times spinDegrees.
  const float rate = spinDegrees * (0.4f + 0.6f * fraction(v * 7.31f));
  const float angle = glm::radians(360 * v + rate * p.age);
  Mat4 m = glm::translate(Mat4(1), p.position);
  m = glm::rotate(m, angle, axis);
  return glm::scale(m, Vec3(p.size));
}

}  // namespace eng
