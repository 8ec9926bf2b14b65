/*
 * Condenses frame samples into figures for the report and asks the system for the process's memory
 * peak and processor time.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <sys/resource.h>

namespace app {

double FrameStats::max() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

double FrameStats::percentile(double p) const {
  if (samples_.empty()) return 0;
  // Works on a copy, since nth_element reorders what it searches.
  std::vector<double> s = samples_;
  // Zero-based nearest rank: the median of four samples takes ceil(2) - 1 = 1, the second
  // smallest, without averaging.
  size_t k = std::min(s.size() - 1, static_cast<size_t>(std::ceil(p * s.size())) - (p > 0 ? 1 : 0));
  std::nth_element(s.begin(), s.begin() + k, s.end());
  return s[k];
}

double peakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace app
