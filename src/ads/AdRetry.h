#pragma once
#include <optional>

// When to try a failed ad load again: after 1, 2, 4 ... seconds, never more than a minute apart, and
// at most kMaxRetries times until the game next wants to show that ad. A network that keeps failing
// then costs a handful of requests, not one per frame.
class AdRetry {
 public:
  static constexpr double kFirstDelay = 1;
  static constexpr double kLongestDelay = 60;
  static constexpr int kMaxRetries = 8;

  // The wait before the next retry; nothing once the retries are used up.
  std::optional<double> nextDelay();
  // A load that filled, or a show that wants the ad: the next failure starts from the first delay.
  void reset() { retries_ = 0; }
  bool exhausted() const { return retries_ >= kMaxRetries; }

 private:
  int retries_ = 0;
};
