#include "engine/platform/AppServices.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/platform/DependencyCheck.h"

namespace eng {

namespace {
// How long the destructor lets a running check end before leaving it to finish alone.
constexpr auto kShutdownGrace = std::chrono::milliseconds(250);
// A check is a few file tests; one that takes longer than this is stuck, and the frame goes on.
constexpr auto kLongestWait = std::chrono::milliseconds(10000);
constexpr const char* kDefaultAppName = "default";
}  // namespace

// Shared by the main thread and one check's worker; outlives either side.
struct AppServices::Check {
  void complete(DependencyStatus s) {
    {
      std::lock_guard lock(mutex);
      status = s;
    }
    done.notify_all();
  }
  std::optional<DependencyStatus> result() {
    std::lock_guard lock(mutex);
    return status;
  }
  bool waitDone(std::chrono::milliseconds grace) {
    std::unique_lock lock(mutex);
    return done.wait_for(lock, grace, [&] { return status.has_value(); });
  }

  std::mutex mutex;
  std::condition_variable done;
  std::optional<DependencyStatus> status;
};

AppServices::AppServices(AppServicesSettings settings)
    : app_(std::make_shared<const AppInstance>(AppInstance{kDefaultAppName, settings.dataDir, settings.assetsDir})),
      settings_(std::move(settings)) {}

AppServices::~AppServices() {
  if (!worker_.joinable()) return;
  if (check_->waitDone(kShutdownGrace))
    worker_.join();
  else
    worker_.detach();
}

void AppServices::checkAndFixDependencies(Continuation then) {
  waiting_.push_back(std::move(then));
  if (check_) return;
  check_ = std::make_shared<Check>();
  worker_ =
      std::thread([check = check_, settings = settings_] { check->complete(checkAndFixDependenciesNow(settings)); });
}

AppHandle AppServices::defaultApp() const { return available_ ? app_ : nullptr; }

void AppServices::beginFrame() {
  if (!check_) return;
  if (settings_.waitForCheck) check_->waitDone(kLongestWait);
  std::optional<DependencyStatus> status = check_->result();
  if (!status) return;
  worker_.join();
  check_.reset();
  available_ = *status == DependencyStatus::Available;
  // A continuation may start another check; it runs after these.
  for (auto& then : std::exchange(waiting_, {})) then(*status);
}

}  // namespace eng
