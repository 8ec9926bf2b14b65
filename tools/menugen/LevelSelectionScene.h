#pragma once
#include <nlohmann/json.hpp>

namespace menugen {

// The mode panel ("hunting", "fun", "free"), the hunting and fun level panels with 20 level buttons each
// in a scroll list, the free-mode panel and the loading panel into the chosen mode's scene.
nlohmann::json levelSelectionScene();

}  // namespace menugen
