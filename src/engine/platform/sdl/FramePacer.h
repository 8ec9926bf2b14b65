#pragma once
#include <chrono>
#include <functional>

namespace eng {

// How presented frames are held to the display rate.
enum class SwapSync {
  Adaptive,  // vsync that lets a late frame through at once instead of waiting a whole refresh
  Vsync,
  TimerCap,  // no vsync to be had: sleep out the rest of a 1/60 s slot
  Unpaced,   // as fast as the machine goes (benchmarks)
};

const char* swapSyncName(SwapSync sync);

// Picks the best sync the driver really grants: `trySwapInterval(n)` sets interval n and says
// whether the driver now reports that interval (some accept a request and ignore it).
SwapSync chooseSwapSync(bool pace, const std::function<bool(int)>& trySwapInterval);

// Keeps frames to the cap when the swap does not wait for the display. It sleeps (never spins) until
// the end of the current frame's slot; a frame that ran late starts a fresh slot instead of rushing to
// catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using SleepUntil = std::function<void(Clock::time_point)>;

  explicit FramePacer(SwapSync sync, double capHz = 60, Now now = Clock::now, SleepUntil sleepUntil = defaultSleep);

  SwapSync sync() const { return sync_; }
  // Called right after each swap.
  void framePresented();
  // Called instead for a frame that was not drawn: nothing waited for the display, so any paced sync
  // sleeps out the slot.
  void frameSkipped();
  // Forget the slot (after the window sat minimised): the next frame starts a new one.
  void restart() { started_ = false; }

 private:
  static void defaultSleep(Clock::time_point until);
  void sleepOutSlot();

  SwapSync sync_;
  Clock::duration period_;
  Now now_;
  SleepUntil sleepUntil_;
  Clock::time_point slotEnd_{};
  bool started_ = false;
};

}  // namespace eng
