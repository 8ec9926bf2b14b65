#pragma once
#include <cmath>

// Rounds to the nearest whole number, halves to the even one, as the loading counters show percents.
inline long long roundHalfEven(double value) {
  if (std::abs(value - std::trunc(value)) == 0.5) return static_cast<long long>(2.0 * std::round(value / 2.0));
  return static_cast<long long>(std::round(value));
}
