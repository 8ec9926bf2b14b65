#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void registerAudioTypes(TypeRegistry& types) { types.add<AudioSource>(); }

}  // namespace eng
