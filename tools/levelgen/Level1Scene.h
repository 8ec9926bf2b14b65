#pragma once
// The whole "Level1" gameplay scene that every hunting and fun level is played in.
#include "SceneJson.h"

namespace levelgen {

Json buildLevel1Scene();

}  // namespace levelgen
