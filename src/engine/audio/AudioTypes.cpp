/*
 * Makes the source and listener components known to the type registry, under their own types.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void registerAudioTypes(TypeRegistry& types) {
  types.add<AudioSource>();
  types.add<AudioListener>();
}

}  // namespace eng
