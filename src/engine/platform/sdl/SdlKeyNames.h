#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <optional>
#include <string>

namespace eng {

// The input layer's name of an SDL key ("a", "space", "left shift", "f11"...), or nothing for a key the
// game has no name for. Keys are named by what is printed on them (the keycode), so the letter keys
// follow the player's keyboard layout. The phone's back button counts as "escape".
std::optional<std::string> keyNameOf(SDL_Keycode key);
// The key name of a gamepad button ("pad a", "pad start", "pad lb"...), or nullptr for one without.
const char* padKeyNameOf(SDL_GameControllerButton button);
// The key name a trigger holds while pressed ("pad lt", "pad rt"), or nullptr for other axes.
const char* padTriggerKeyOf(SDL_GameControllerAxis axis);

}  // namespace eng
