#pragma once
// The gameplay canvas: HUD, objective, pause, fail, complete, victory, new-shark, rate-us and loading
// panels and the score pop-up. Its buttons call the mission controller at `missionPath`.
#include "SceneJson.h"

namespace levelgen {

inline constexpr const char* kMissionPath = "/GameManager";
inline constexpr const char* kCanvasPath = "/Canvas";

Json buildCanvas();

}  // namespace levelgen
