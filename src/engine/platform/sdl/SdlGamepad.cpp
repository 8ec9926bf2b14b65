/*
 * Open pads are kept in a list keyed by SDL's instance id, which start-up and hot-plug events both
 * fill through open(). If the subsystem does not start, the list stays empty and rumble() returns
 * false.
 */
#include "engine/platform/sdl/SdlGamepad.h"

#include <SDL.h>
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeepLibrariesLoaded.h"

namespace eng {

SdlGamepad::SdlGamepad(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log_.line(std::string("Gamepads unavailable: ") + SDL_GetError());
    return;
  }
  started_ = true;
  keepLibrariesLoaded();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

SdlGamepad::~SdlGamepad() {
  // The handles must be closed while the subsystem that owns them is still running.
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepad::isOpen(SDL_JoystickID id) const {
  return std::ranges::any_of(pads_, [id](const Pad& p) { return p.id == id; });
}

void SdlGamepad::open(int deviceIndex) {
  if (!started_ || !SDL_IsGameController(deviceIndex)) return;
  std::unique_ptr<SDL_GameController, Close> handle(SDL_GameControllerOpen(deviceIndex));
  if (!handle) {
    log_.line(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle.get()));
  // SDL counts repeated opens of one device, so dropping this second handle leaves the first one
  // open.
  if (isOpen(id)) return;  // announced again after start-up: this one is open already
  const char* name = SDL_GameControllerName(handle.get());
  log_.line(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  pads_.push_back({id, std::move(handle)});
}

std::optional<SDL_JoystickID> SdlGamepad::handleDeviceEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added pad `which` is a device index; for a removed one it is the instance id.
    open(event.cdevice.which);
    return std::nullopt;
  }
  if (event.type != SDL_CONTROLLERDEVICEREMOVED) return std::nullopt;
  const SDL_JoystickID id = event.cdevice.which;
  if (std::erase_if(pads_, [id](const Pad& p) { return p.id == id; }) > 0) log_.line("Gamepad disconnected");
  return id;
}

bool SdlGamepad::rumble(float strength, int milliseconds) {
  // Written as a negation so that a NaN strength is refused too.
  if (milliseconds <= 0 || !(strength > 0)) return false;
  // Both motors get the same level: 0.5 gives 32767 and anything from 1 up gives 65535.
  const auto level = static_cast<Uint16>(std::min(strength, 1.0f) * 0xFFFF);
  bool any = false;
  for (const Pad& pad : pads_)
    any |= SDL_GameControllerRumble(pad.handle.get(), level, level, static_cast<Uint32>(milliseconds)) == 0;
  return any;
}

}  // namespace eng
