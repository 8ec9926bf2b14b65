#pragma once
// Prey to roam among: swimmers on routes off the beach, birds over the water, a school of fish in the
// deep and a boat circling out at sea. All sit inside the free-mode environment's water.
#include "levelgen/SceneJson.h"

namespace freegen {

using levelgen::Json;

Json buildPrey();

}  // namespace freegen
