#pragma once
#include <nlohmann/json.hpp>

namespace menugen {

// Build index 1: the main button panel with its slide clip, the exit question, the daily reward panel
// with seven day cells and five coins, free cash for a video, and the loading panel into the shop.
nlohmann::json mainMenuScene();

}  // namespace menugen
