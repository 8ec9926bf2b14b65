#pragma once
#include "engine/core/TypeRegistry.h"

namespace eng {

// Makes the animation components known to scene files: "Animator" and "LegacyAnimation". They play only
// in an engine that has an AnimationSystem (engine.addSystem(std::make_unique<AnimationSystem>())).
void registerAnimTypes(TypeRegistry& types);

}  // namespace eng
