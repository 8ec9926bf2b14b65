/*
 * Adds both animation component classes to the registry the caller passes in.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"

namespace eng {

void registerAnimTypes(TypeRegistry& types) {
  types.add<Animator>();
  types.add<LegacyAnimation>();
}

}  // namespace eng
