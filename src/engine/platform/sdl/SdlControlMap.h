#pragma once
#include <SDL_gamecontroller.h>

#include <array>

namespace eng {

// Which named keys drive the shark. Keys are also fed by name, so the game and the UI read them too:
// "q" / "e" are the up / down controls, "left shift" sprint, "space" attack, "escape" pause or back,
// "c" the camera.
struct DriveKeys {
  static constexpr std::array<const char*, 2> kForward{"w", "up"};
  static constexpr std::array<const char*, 2> kBack{"s", "down"};
  static constexpr std::array<const char*, 2> kLeft{"a", "left"};
  static constexpr std::array<const char*, 2> kRight{"d", "right"};
  // Held, these keep the pointer held as turning does: the pitch they set would fade otherwise.
  static constexpr std::array<const char*, 2> kDiveClimb{"q", "e"};
};

// The key a gamepad button stands for, or nullptr: A attack, B confirm, Back camera, Start pause,
// right shoulder sprint, D-pad up / down climb / dive.
const char* keyForButton(SDL_GameControllerButton button);
// The key a trigger holds while pressed, or nullptr for other axes: left attack, right sprint.
const char* keyForTrigger(SDL_GameControllerAxis axis);

}  // namespace eng
