#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/RumbleMotor.h"

namespace eng {

class Log;

// The gamepads, through SDL's game-controller API: opens every pad already plugged in and each one
// plugged in later, closes those pulled out, and rumbles them as the input's RumbleMotor. Without a
// working controller subsystem there are simply no pads (one log line says why).
class SdlGamepad final : public RumbleMotor {
 public:
  explicit SdlGamepad(Log& log);
  ~SdlGamepad() override;
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Takes SDL_CONTROLLERDEVICEADDED and SDL_CONTROLLERDEVICEREMOVED; returns the instance id of a pad
  // that went away, so that whatever it held can be let go of.
  std::optional<SDL_JoystickID> handleDeviceEvent(const SDL_Event& event);

  bool rumble(float strength, int milliseconds) override;
  std::size_t count() const { return pads_.size(); }

 private:
  struct Close {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  struct Pad {
    SDL_JoystickID id;
    std::unique_ptr<SDL_GameController, Close> handle;
  };

  void open(int deviceIndex);
  bool isOpen(SDL_JoystickID id) const;

  Log& log_;
  bool started_ = false;
  std::vector<Pad> pads_;
};

}  // namespace eng
