#pragma once
// The "FreeMode" scene: the shark roams the free-mode sea with prey about and no objectives.
#include "levelgen/SceneJson.h"

namespace freegen {

using levelgen::Json;

Json buildFreeModeScene();

}  // namespace freegen
