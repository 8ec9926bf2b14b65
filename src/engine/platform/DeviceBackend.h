#pragma once
#include <string>

namespace eng {

// What the device does for DeviceServices: rumble, hand a checked link to the system's browser, and
// learn that the game is quitting. The window build drives a gamepad and the desktop; headless runs
// record the calls.
class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  // `durationMs` is within [1, DeviceServices::kMaxVibrationMs].
  virtual void vibrate(int durationMs) = 0;
  // Only URLs that passed linkRefusal() come here. False when the system could not open it.
  virtual bool openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
};

}  // namespace eng
