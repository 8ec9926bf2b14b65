/*
 * Forwards the menu cues to the AudioManager instance, looked up afresh on every call, so a scene
 * without one stays silent. The volume call also needs the kMusic source to exist.
 */
#include "menus/MenuSounds.h"

#include "state/AudioManager.h"

namespace menuSound {

void button() {
  if (AudioManager* sound = AudioManager::_Instance.get()) sound->buttonSound();
}

void button1() {
  if (AudioManager* sound = AudioManager::_Instance.get()) sound->buttonSound1();
}

void splash() {
  if (AudioManager* sound = AudioManager::_Instance.get()) sound->OnSplashSound();
}

void setMusicVolume(float volume) {
  AudioManager* sound = AudioManager::_Instance.get();
  if (eng::AudioSource* music = sound ? sound->source(AudioManager::kMusic) : nullptr) music->setVolume(volume);
}

}  // namespace menuSound
