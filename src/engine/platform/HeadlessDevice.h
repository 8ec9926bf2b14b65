#pragma once
#include <vector>

#include "engine/platform/DeviceBackend.h"
#include "engine/platform/DeviceCall.h"

namespace eng {

// The device of a run without a window: does nothing and keeps every call, in order.
class HeadlessDevice final : public DeviceBackend {
 public:
  void vibrate(int durationMs) override { calls_.push_back({DeviceCall::Kind::Vibrate, durationMs, {}}); }
  void openUrl(const std::string& url) override { calls_.push_back({DeviceCall::Kind::OpenUrl, 0, url}); }
  void quit() override { calls_.push_back({DeviceCall::Kind::Quit, 0, {}}); }

  const std::vector<DeviceCall>& calls() const { return calls_; }

 private:
  std::vector<DeviceCall> calls_;
};

}  // namespace eng
