#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/AppHandle.h"
#include "engine/platform/AppServicesSettings.h"
#include "engine/platform/DependencyStatus.h"

namespace eng {

// The app-services bootstrap. Its dependency check runs on a worker thread; the continuations
// attached to it are called on the main thread, in beginFrame, once the check has completed, so they
// may touch the log and game objects safely.
class AppServices : public EngineSystem {
 public:
  using Continuation = std::function<void(DependencyStatus)>;

  explicit AppServices(AppServicesSettings settings);
  ~AppServices() override;
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // Returns at once. A call while a check runs attaches `then` to that check.
  void checkAndFixDependencies(Continuation then);
  // The default app; empty until a check has found every dependency available.
  AppHandle defaultApp() const;

  void beginFrame() override;

 private:
  struct Check;

  const AppHandle app_;
  const AppServicesSettings settings_;
  bool available_ = false;
  std::shared_ptr<Check> check_;
  std::thread worker_;
  std::vector<Continuation> waiting_;
};

}  // namespace eng
