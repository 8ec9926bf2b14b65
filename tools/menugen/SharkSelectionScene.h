#pragma once
#include <nlohmann/json.hpp>

namespace menugen {

// The shark shop: seven display sharks on a turning stand, rating labels, price, lock, buy and next
// buttons, the arrows, the wallet label and the loading panel into the level selection.
nlohmann::json sharkSelectionScene();

}  // namespace menugen
