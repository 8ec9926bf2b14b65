#pragma once
#include "GlbWriter.h"

// The world's objects as models, each mesh under a node of its name at the origin, in the space of
// the prefab object that draws it.
namespace modelgen {

// "Speedboat" (the boat the shark wrecks) and "Launch" (a boat of spectators); the water line is y 0.
Model boatsModel();
// "WreckHull" (a sunken open hull), "Planks" and "Crate" (both filling the unit box, as the broken
// pieces and the crate are scaled boxes).
Model wreckModel();
// "Ring", "ChestBase", "ChestLid" (about the lid's hinge), "CoinBag", "CoinBagTie", "CoinPile",
// "Balloon", "BalloonString".
Model pickupsModel();
// Scenery, near white so that each placement's colour tints it: "Rock1".."Rock3" (filling the unit
// sphere), "RockSlab" (the unit box), "Palm1", "Palm2" and "Weed1" (kelp), "Weed2" (a tuft), "Coral1",
// "Coral2", base at y 0; "ShoreFoam" (bands of foam 100 m along x, flat at y 0) and "Umbrella".
Model sceneryModel();

}  // namespace modelgen
