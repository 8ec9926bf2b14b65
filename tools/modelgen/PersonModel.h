#pragma once
// People as the prefabs of swimmers and divers hold them: a torso (with top and trunks), a head (face,
// short or long hair, a diver's mask) and arms and legs hanging from the joints the animator turns.
#include "GlbWriter.h"

namespace modelgen {

// The joints of every person, as the prefabs place them.
inline constexpr V3 kHeadJoint{0, 0.72f, 0};
inline constexpr V3 kShoulderR{0.24f, 0.5f, 0};
inline constexpr V3 kHipR{0.1f, -0.15f, 0};
// The diver's air tank on the back of a diver standing up (the prefab lays the body and the tank down
// together, so the tank's own Y runs along the body).
inline constexpr V3 kTankOnBack{0, -0.05f, -0.2f};

Model swimmerModel(bool female);
// A diver in a wetsuit: the man's build with toes pointed, mask, flippers and an air tank.
Model diverModel();

}  // namespace modelgen
