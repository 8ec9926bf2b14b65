#pragma once
// Scenery strewn over an environment from a seed: palms and parasols on the sand, foam along the
// shore, rocks, weed and coral on the sea floor. Looks only: no colliders, so play is untouched.
#include <cstdint>
#include <string>

#include "SceneJson.h"

namespace levelgen {

struct Area {
  float x0, x1, z0, z1;
};

// Where things go, in the environment's own space (the prefab is a child of its root).
struct SceneryPlan {
  std::string name;
  std::uint64_t seed = 1;
  float floorY = 0;  // top of the sea floor
  float tone = 1;    // how much light reaches the floor, darkening the tints of what lies there
  Area floor{};
  int rocks = 0, tufts = 0, kelp = 0, corals = 0;
  bool beach = false;
  float waterY = 0;  // the surface, for the foam
  float shoreZ = 0;  // where the shore meets the water
  float sandY = 0;   // top of the sand
  Area sand{};
  int palms = 0, parasols = 0;
};

// A prefab file's JSON: {"root": ...}.
Json sceneryPrefab(const SceneryPlan& plan);

// The plans of the three environments: the surface and the deep sea of Level1, and free mode's sea.
SceneryPlan surfaceScenery();
SceneryPlan deepScenery();
SceneryPlan freeModeScenery();

// Writes `prefabs/<file>` under the assets folder; false (with a line on stderr) when it cannot.
bool writeSceneryPrefab(const std::string& assets, const std::string& file, const SceneryPlan& plan);

}  // namespace levelgen
