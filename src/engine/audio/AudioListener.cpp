/*
 * Passes its object's position and right direction to the audio system, if there is one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioListener::lateUpdate() {
  if (AudioSystem* audio = engine().system<AudioSystem>())
    audio->placeListener(transform().position(), transform().right());
}

}  // namespace eng
