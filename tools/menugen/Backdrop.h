#pragma once
// The objects every menu scene shares: the sound manager and the sea seen behind the UI.
#include <nlohmann/json.hpp>

namespace menugen {

nlohmann::json soundManager();
// Camera, light, water surface, sea bed and a few rocks, so the menus sit in the game's sea.
nlohmann::json seaBackdrop();

}  // namespace menugen
