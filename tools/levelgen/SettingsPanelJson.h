#pragma once
#include <string>

#include "SceneJson.h"

namespace levelgen {

// The settings panel at `path` (hidden): volumes, mouse sensitivity, invert climb and the remapping of
// every play action's key and pad button. Closing it shows `returnTo` again. Sizes are for a 1280 x 720
// canvas, times `scale`.
Json settingsPanel(const std::string& path, const std::string& returnTo, float scale);

}  // namespace levelgen
