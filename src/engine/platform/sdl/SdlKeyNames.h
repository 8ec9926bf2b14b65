#pragma once
#include <SDL_keycode.h>

#include <optional>
#include <string>

namespace eng {

// The input layer's name of an SDL key ("a", "space", "left shift", "f11"...), or nothing for a key the
// game has no name for. Keys are named by what is printed on them (the keycode), so the letter keys
// follow the player's keyboard layout. The phone's back button counts as "escape".
std::optional<std::string> keyNameOf(SDL_Keycode key);

}  // namespace eng
