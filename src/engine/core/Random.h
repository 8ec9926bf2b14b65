#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random generator of a run; seeded from the command line so that runs can be replayed.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }

  // Uniform in [a, b], both ends included; the bounds may come in either order.
  float range(float a, float b);
  // Uniform in [a, b): b is excluded. With a > b the range is (b, a]: a stays the included end.
  int range(int a, int b);
  float value() { return range(0.f, 1.f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
