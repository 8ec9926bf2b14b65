#pragma once
// What each level holds besides its targets: pick-ups to collect, boats of spectators, breakables with
// a diver inside and divers killed on contact. None of it raises a counter the level's targets need.
#include "WorldObjects.h"

namespace levelgen {

void dressHuntingLevel(WorldObjects& objects, int level, bool deep);
void dressFunLevel(WorldObjects& objects, int level, bool deep);

}  // namespace levelgen
