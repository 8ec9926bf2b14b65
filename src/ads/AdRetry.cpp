/*
 * The doubling reaches 64 and 128 seconds on the last two retries; both become 60.
 */
#include "ads/AdRetry.h"

#include <algorithm>
#include <cmath>

std::optional<double> AdRetry::nextDelay() {
  if (exhausted()) return std::nullopt;
  double delay = std::min(kLongestDelay, kFirstDelay * std::exp2(retries_));
  ++retries_;
  return delay;
}
