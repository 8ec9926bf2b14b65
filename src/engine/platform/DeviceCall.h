#pragma once
#include <string>

namespace eng {

// One call a headless device received.
struct DeviceCall {
  enum class Kind { Vibrate, OpenUrl, Quit };
  Kind kind = Kind::Vibrate;
  int durationMs = 0;  // vibrate only
  std::string url;     // open-URL only

  friend bool operator==(const DeviceCall&, const DeviceCall&) = default;
};

}  // namespace eng
