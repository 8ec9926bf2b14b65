/*
 * Collects tasks under a lock and runs them in batches.
 */
#include "engine/ads/MainThreadExecutor.h"

namespace eng {

void MainThreadExecutor::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadExecutor::runPending() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue, so tasks run unlocked and can post() without deadlock.
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
}

}  // namespace eng
