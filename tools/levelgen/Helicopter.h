#pragma once
// The helicopter that circles over the beach in the gameplay scene (the mission controller hides it on
// pause and on failure), and the route it flies.
#include "SceneJson.h"

namespace levelgen {

Json helicopterRoute();
Json helicopter();

}  // namespace levelgen
