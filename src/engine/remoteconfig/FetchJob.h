#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/remoteconfig/RemoteConfig.h"

namespace eng {

// What the main thread delivers: a response, a log line, or both.
struct FetchEvent {
  std::optional<ConfigResponse> response;
  std::string logLine;
};

// The state one fetch shares between the main thread and its worker. Held by shared pointer on both
// sides, so the worker may outlive the RemoteConfig that started it. The main thread only posts
// flags here and collects events; it never waits on the worker except in waitFinished().
class FetchJob {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FetchJob(Clock::time_point deadline) : deadline_(deadline) {}

  bool pastDeadline() const { return Clock::now() >= deadline_; }
  bool cancelled() const { return cancelled_; }
  // The worker should give up: the deadline passed or nobody wants the answer any more.
  bool shouldStop() const { return cancelled() || pastDeadline(); }

  // Main thread.
  void cancel();
  std::vector<FetchEvent> takeEvents();
  // True once the fetch has posted its final event (or been cancelled).
  bool settled() const;
  // Waits at most `grace` for the worker thread to end its work.
  bool waitFinished(Clock::duration grace);

  // Worker side.
  void postCached(ConfigResponse response);
  void postLog(std::string line);
  // The first final outcome wins; a later one (the worker after the watchdog's timeout) is dropped.
  bool claimFinal();
  void postFinalSuccess(ConfigResponse response, std::string extraLogLine);
  // After a failure the listeners hear Defaults, unless a cached copy already answered this fetch.
  void postFinalFailure(std::string logLine);
  void finish();

  // The request being made registers how to abort it; the watchdog calls it, never the main thread.
  void setAbort(std::function<void()> abort);
  // Watchdog: waits for the deadline or a cancel (or `st`, when the request ended first). At the
  // deadline it posts the timeout; then it keeps aborting the request until `st` is requested.
  void watch(std::stop_token st, const std::string& timeoutLine);

 private:
  void push(FetchEvent e);

  const Clock::time_point deadline_;
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<FetchEvent> events_;
  std::function<void()> abort_;
  bool cachedPosted_ = false;
  bool finalClaimed_ = false;
  bool finished_ = false;
};

}  // namespace eng
