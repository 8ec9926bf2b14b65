#pragma once
#include <functional>
#include <string>

#include "engine/platform/DeviceBackend.h"

namespace eng {

class Log;

// The desktop behind DeviceServices: links go to the system's browser through SDL_OpenURL (never a
// shell); a desktop has no vibration motor (the pads rumble through Input's RumbleMotor, on the hits
// the game makes felt), and quitting needs nothing of SDL (the engine ends its loop and the window
// closes with it).
class SdlDeviceBackend final : public DeviceBackend {
 public:
  // Hands a link to the system; false, with `error`, when it could not.
  using Opener = std::function<bool(const std::string& url, std::string& error)>;

  explicit SdlDeviceBackend(Log& log, Opener opener = sdlOpenUrl);

  void vibrate(int) override {}
  // Checks the link again, so that nothing but a clean http(s) link ever reaches the system, however
  // this is called. A refusal or a failure is one log line.
  bool openUrl(const std::string& url) override;
  void quit() override {}

  static bool sdlOpenUrl(const std::string& url, std::string& error);

 private:
  Log& log_;
  Opener opener_;
};

}  // namespace eng
