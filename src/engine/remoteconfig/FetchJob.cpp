/*
 * Carries one fetch's events and flags between the threads under a single mutex. Cached copies and
 * log lines are queued as they come, but a final outcome must first win claimFinal, which succeeds
 * once. Cancelling takes that claim itself, so no later outcome can win it.
 */
#include "engine/remoteconfig/FetchJob.h"

#include <utility>

namespace eng {

namespace {
constexpr auto kAbortRetry = std::chrono::milliseconds(20);
}

void FetchJob::cancel() {
  {
    // Setting the flag under the lock keeps the watchdog from missing the wake between testing it
    // and going to sleep.
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    finalClaimed_ = true;
  }
  wake_.notify_all();
}

std::vector<FetchEvent> FetchJob::takeEvents() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

bool FetchJob::settled() const {
  std::lock_guard lock(mutex_);
  return finalClaimed_;
}

bool FetchJob::waitFinished(Clock::duration grace) {
  std::unique_lock lock(mutex_);
  return wake_.wait_for(lock, grace, [&] { return finished_; });
}

void FetchJob::push(FetchEvent e) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(e));
}

void FetchJob::postCached(ConfigResponse response) {
  std::lock_guard lock(mutex_);
  // Once the outcome is claimed, a late cached copy would arrive behind it, so it is dropped.
  if (finalClaimed_) return;
  cachedPosted_ = true;
  events_.push_back({std::move(response), {}});
}

void FetchJob::postLog(std::string line) { push({std::nullopt, std::move(line)}); }

bool FetchJob::claimFinal() {
  std::lock_guard lock(mutex_);
  return !std::exchange(finalClaimed_, true);
}

void FetchJob::postFinalSuccess(ConfigResponse response, std::string extraLogLine) {
  push({std::move(response), std::move(extraLogLine)});
}

void FetchJob::postFinalFailure(std::string logLine) {
  std::lock_guard lock(mutex_);
  std::optional<ConfigResponse> defaults;
  if (!cachedPosted_) defaults = ConfigResponse{ConfigOrigin::Defaults, {}};
  events_.push_back({std::move(defaults), std::move(logLine)});
}

void FetchJob::finish() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  wake_.notify_all();
}

void FetchJob::setAbort(std::function<void()> abort) {
  std::lock_guard lock(mutex_);
  abort_ = std::move(abort);
}

void FetchJob::watch(std::stop_token st, const std::string& timeoutLine) {
  {
    std::unique_lock lock(mutex_);
    wake_.wait_until(lock, st, deadline_, [&] { return cancelled_.load(); });
    if (st.stop_requested()) return;
  }
  if (!cancelled_ && claimFinal()) postFinalFailure(timeoutLine);
  // Repeated because the request may register its abort function only after an earlier round found
  // none.
  for (;;) {
    std::function<void()> abort;
    {
      std::unique_lock lock(mutex_);
      // Copied so the call can run unlocked; the copy may still run just after setAbort has
      // replaced the original.
      abort = abort_;
    }
    // Called without the lock: aborting may wait for a connect in progress.
    if (abort) abort();
    std::unique_lock lock(mutex_);
    // The predicate is constantly false, so other notifications do not shorten the pause; only a
    // stop request does.
    wake_.wait_for(lock, st, kAbortRetry, [] { return false; });
    if (st.stop_requested()) return;
  }
}

}  // namespace eng
