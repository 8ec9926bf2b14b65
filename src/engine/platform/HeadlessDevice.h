#pragma once
#include <vector>

#include "engine/platform/DeviceBackend.h"
#include "engine/platform/DeviceCall.h"

namespace eng {

// The device of a run without a window: does nothing and keeps every call, in order. Links count as
// opened unless a test says the device has nothing to open them with.
class HeadlessDevice final : public DeviceBackend {
 public:
  void vibrate(int durationMs) override { calls_.push_back({DeviceCall::Kind::Vibrate, durationMs, {}}); }
  bool openUrl(const std::string& url) override {
    calls_.push_back({DeviceCall::Kind::OpenUrl, 0, url});
    return opensLinks_;
  }
  void setOpensLinks(bool opens) { opensLinks_ = opens; }
  void quit() override { calls_.push_back({DeviceCall::Kind::Quit, 0, {}}); }

  const std::vector<DeviceCall>& calls() const { return calls_; }

 private:
  std::vector<DeviceCall> calls_;
  bool opensLinks_ = true;
};

}  // namespace eng
