#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

class Scheduler;

// A timed sequence: a coroutine that waits on scaled game time or on the next frame between steps.
// The scheduler owns its frame once it has been started on a component.
class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    uint32_t slot = 0;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return bool(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started sequence; stays valid (and reads as finished) after the sequence ends.
struct SequenceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;
};

enum class WaitKind { Scaled, Unscaled, Frame };

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first frame after the current one whose game time has moved on by `seconds`.
inline WaitAwaiter wait(double seconds) { return {WaitKind::Scaled, seconds}; }
// The same on real time: runs while the game is paused by a time scale of 0.
inline WaitAwaiter waitUnscaled(double seconds) { return {WaitKind::Unscaled, seconds}; }
// Resumes in the next frame, whatever the time scale.
inline WaitAwaiter nextFrame() { return {WaitKind::Frame, 0}; }

}  // namespace eng
