#pragma once
#include <cstddef>
#include <vector>

namespace app {

// Wall-clock cost of each frame, for the report.
class FrameStats {
 public:
  void add(double ms) { samples_.push_back(ms); }
  double median() const { return percentile(0.5); }
  double p95() const { return percentile(0.95); }
  double max() const;
  size_t count() const { return samples_.size(); }

 private:
  double percentile(double p) const;
  std::vector<double> samples_;
};

double peakRssMb();
// Processor time of every thread of the process so far (user and system); over wall seconds, the
// share of one core it took.
double cpuSeconds();

}  // namespace app
