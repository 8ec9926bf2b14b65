#pragma once
#include <string>

namespace app {

// How long the session pilot has been waiting for the same thing. Waiting far longer than a step
// takes means the session is stuck, and the pilot says what it was waiting for.
class StepWatch {
 public:
  // Restarts the clock whenever `what` is not what it waited for before.
  void waitFor(const std::string& what, double limitSeconds, double now) {
    if (what != what_) {
      what_ = what;
      since_ = now;
    }
    limit_ = limitSeconds;
  }
  bool overdue(double now) const { return !what_.empty() && now - since_ > limit_; }
  double waited(double now) const { return now - since_; }
  const std::string& what() const { return what_; }

 private:
  std::string what_;
  double since_ = 0;
  double limit_ = 0;
};

}  // namespace app
