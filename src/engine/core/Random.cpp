#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Random::range(float a, float b) {
  if (a > b) std::swap(a, b);
  // Draw on a 24-bit lattice over the closed interval so that both ends can come up.
  std::uniform_int_distribution<uint32_t> lattice(0, 1u << 24);
  float t = static_cast<float>(lattice(gen_)) / static_cast<float>(1u << 24);
  return std::clamp(a + (b - a) * t, a, b);
}

int Random::range(int a, int b) {
  if (a == b) return a;
  if (a < b) {
    std::uniform_int_distribution<int64_t> d(0, int64_t(b) - a - 1);
    return static_cast<int>(a + d(gen_));
  }
  std::uniform_int_distribution<int64_t> d(0, int64_t(a) - b - 1);
  return static_cast<int>(b + 1 + d(gen_));
}

}  // namespace eng
