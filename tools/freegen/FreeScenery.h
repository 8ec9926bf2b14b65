#pragma once
// Free mode's pick-ups, boats of spectators, breakables with a diver inside and divers killed on
// contact: a bit of everything the levels hold, to roam among.
#include "levelgen/SceneJson.h"

namespace freegen {

using levelgen::Json;

Json buildScenery();

}  // namespace freegen
