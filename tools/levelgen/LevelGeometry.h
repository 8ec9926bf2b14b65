#pragma once
// Where LevelController copies the environments in, and the heights that follow from their geometry:
// the sea surface of the surface environment and the open water between ceiling and floor of the deep.
#include "SceneJson.h"

namespace levelgen {

constexpr V3 kSurfaceOrigin{134, 89, 0};
constexpr V3 kDeepOrigin{303, 96, 0};
constexpr float kWaterLine = 90;
constexpr float kDeepTop = 86, kDeepBottom = 56;
constexpr float kBeachZ = 140;  // the shore starts here

}  // namespace levelgen
