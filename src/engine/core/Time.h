#pragma once
#include <cstdint>

namespace eng {

// Frame clock in integer microsecond ticks, so that fifty 0.02 s steps make exactly one second.
class Time {
 public:
  static constexpr int64_t kTicksPerSecond = 1'000'000;
  static constexpr int64_t kFixedStepTicks = 20'000;  // 0.02 s
  static constexpr double kMaxDeltaTime = 0.333;

  static int64_t toTicks(double seconds) { return static_cast<int64_t>(seconds * kTicksPerSecond + 0.5); }
  static double toSeconds(int64_t ticks) { return double(ticks) / kTicksPerSecond; }

  // Inside a physics step these report the step and its fixed time.
  double deltaTime() const { return toSeconds(inFixedStep_ ? kFixedStepTicks : deltaTicks_); }
  double time() const { return toSeconds(inFixedStep_ ? fixedTicks_ : gameTicks_); }
  double unscaledDeltaTime() const { return toSeconds(unscaledDeltaTicks_); }
  double unscaledTime() const { return toSeconds(unscaledTicks_); }
  double fixedDeltaTime() const { return toSeconds(kFixedStepTicks); }
  double fixedTime() const { return toSeconds(fixedTicks_); }
  int64_t frameCount() const { return frame_; }

  double timeScale() const { return pendingScale_; }
  // Takes effect from the next frame; negative and non-finite values are ignored, the scale is capped at 100.
  void setTimeScale(double scale);

  int64_t gameTicks() const { return gameTicks_; }
  // Game time as the running callback sees it: the fixed time inside a physics step.
  int64_t nowTicks() const { return inFixedStep_ ? fixedTicks_ : gameTicks_; }
  int64_t unscaledTicks() const { return unscaledTicks_; }
  int64_t fixedTicks() const { return fixedTicks_; }

  // Engine side: start a frame that took `measuredSeconds` of real time (one that is not a finite
  // number counts as an empty frame).
  void advance(double measuredSeconds);
  bool nextFixedStepDue() const { return fixedTicks_ + kFixedStepTicks <= gameTicks_; }
  void beginFixedStep() {
    fixedTicks_ += kFixedStepTicks;
    inFixedStep_ = true;
  }
  void endFixedStep() { inFixedStep_ = false; }
  bool inFixedStep() const { return inFixedStep_; }
  double appliedScale() const { return scale_; }

 private:
  int64_t frame_ = -1;
  // Elapsed seconds before rounding, so that frame times like 1/60 do not drift when added up.
  double rawElapsed_ = 0;
  double scaledElapsed_ = 0;
  int64_t gameTicks_ = 0;
  int64_t unscaledTicks_ = 0;
  int64_t fixedTicks_ = 0;
  int64_t deltaTicks_ = 0;
  int64_t unscaledDeltaTicks_ = 0;
  double scale_ = 1.0;
  double pendingScale_ = 1.0;
  bool inFixedStep_ = false;
};

}  // namespace eng
