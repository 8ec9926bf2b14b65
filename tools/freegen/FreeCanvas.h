#pragma once
// The free-mode canvas: the HUD with the on-screen controls and the pause panel.
#include "levelgen/SceneJson.h"

namespace freegen {

using levelgen::Json;

inline constexpr const char* kScriptPath = "/FreeMode";
inline constexpr const char* kHudPath = "/Canvas/MainPanel";
inline constexpr const char* kPausePath = "/Canvas/PausePanel";

Json buildFreeCanvas();

}  // namespace freegen
