#pragma once
// The outbound-link cards and the scene switches between the menus: a rotating promotion card in the
// shop, the loading panel into the gameplay scene with its interstitial, and a home button.
#include "Ui.h"

namespace menugen {

// One of four cards shown in turn, one step further each visit: the promoted game (its buttons go on
// to level selection), the maker's other games, a featured game and the rate button.
json promotionCards();
// Slider and spinner filling over 200 frames; an interstitial, then "Level1".
json levelLoadingPanel(const std::string& name);
// Loads the main menu at once.
json homeButton(const Box& box);

}  // namespace menugen
