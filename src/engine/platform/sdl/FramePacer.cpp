/*
 * Frames are held to a steady rate in two stages. chooseSwapSync asks the driver for the best swap
 * interval it will grant, and FramePacer then sleeps only where the swap itself does not wait.
 */
#include "engine/platform/sdl/FramePacer.h"

#include <thread>

namespace eng {

const char* swapSyncName(SwapSync sync) {
  switch (sync) {
    case SwapSync::Adaptive: return "adaptive vsync";
    case SwapSync::Vsync: return "vsync";
    case SwapSync::TimerCap: return "60 fps timer cap";
    case SwapSync::Unpaced: return "unpaced";
  }
  return "unknown";
}

SwapSync chooseSwapSync(bool pace, const std::function<bool(int)>& trySwapInterval) {
  if (!pace) {
    trySwapInterval(0);
    return SwapSync::Unpaced;
  }
  if (trySwapInterval(-1)) return SwapSync::Adaptive;
  if (trySwapInterval(1)) return SwapSync::Vsync;
  // A refused request may have left some interval set, so it is turned off before the timer takes
  // over.
  trySwapInterval(0);
  return SwapSync::TimerCap;
}

FramePacer::FramePacer(SwapSync sync, double capHz, Now now, SleepUntil sleepUntil)
    : sync_(sync),
      period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / capHz))),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::defaultSleep(Clock::time_point until) { std::this_thread::sleep_until(until); }

void FramePacer::framePresented() {
  if (sync_ == SwapSync::TimerCap) sleepOutSlot();
}

void FramePacer::frameSkipped() {
  if (sync_ != SwapSync::Unpaced) sleepOutSlot();
}

void FramePacer::sleepOutSlot() {
  Clock::time_point now = now_();
  if (!started_) {
    started_ = true;
    slotEnd_ = now;
  }
  // With a cap of 60, a slot that ended at 100 ms is followed by one ending near 116.7 ms; if the
  // time is already 130 ms, the slot ends at 130 and the next near 146.7.
  slotEnd_ += period_;
  if (slotEnd_ <= now) {
    slotEnd_ = now;  // late: no sleep, and no burst of short frames afterwards
    return;
  }
  sleepUntil_(slotEnd_);
}

}  // namespace eng
