#pragma once
// The birds and fish the shark hunts, in the parts their prefabs animate.
#include "GlbWriter.h"

namespace modelgen {

// The joints the animator turns, as the prefabs place them.
inline constexpr V3 kWingR{0.1f, 0.05f, 0};
inline constexpr V3 kFishTail{0, 0, -0.12f};

// A gull: white body and head, grey wings with dark tips, a fanned tail and a hooked beak.
Model birdModel();
// A small fish: blue back over a pale belly, a dark line along the flank, a forked tail on a joint of
// its own so that the rear of the body swings with it.
Model fishModel();

}  // namespace modelgen
