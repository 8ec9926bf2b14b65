#pragma once
// The object groups and spawn points of the 20 hunting and 20 fun levels, built from the level tables.
#include <string>
#include <vector>

#include "SceneJson.h"

namespace levelgen {

struct LevelSet {
  Json groups;       // root object holding one inactive group per level
  Json spawnPoints;  // root object holding one spawn point per level
  std::vector<std::string> groupPaths;
  std::vector<std::string> spawnPaths;
};

LevelSet buildHuntingLevels();
LevelSet buildFunLevels();

}  // namespace levelgen
