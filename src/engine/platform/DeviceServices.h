#pragma once
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/DeviceBackend.h"

namespace eng {

class Engine;

// The device services the game calls: vibration, opening a link in the system's browser, quitting.
// A link that fails linkRefusal() never reaches the device and is reported with one log line instead.
class DeviceServices final : public EngineSystem {
 public:
  static constexpr int kDefaultVibrationMs = 400;
  static constexpr int kMaxVibrationMs = 5000;

  DeviceServices(Engine& engine, std::unique_ptr<DeviceBackend> backend)
      : engine_(engine), backend_(std::move(backend)) {}

  // Durations of 0 or less do nothing; longer ones than kMaxVibrationMs are cut to it.
  void vibrate(int durationMs = kDefaultVibrationMs);
  // True when the device opened the link; false when it was refused or the device could not open it.
  bool openUrl(const std::string& url);
  // Tells the device, then ends the engine's frame loop after the current frame.
  void quit();

 private:
  Engine& engine_;
  std::unique_ptr<DeviceBackend> backend_;
};

}  // namespace eng
