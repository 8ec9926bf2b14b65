#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Tasks handed over from any thread and run on the main thread, in the order they were posted.
class MainThreadExecutor {
 public:
  using Task = std::function<void()>;

  // Safe from any thread.
  void post(Task task);
  // Main thread: runs the tasks posted before this call. Tasks that they post wait for the next run,
  // so one run always ends.
  void runPending();

 private:
  std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace eng
