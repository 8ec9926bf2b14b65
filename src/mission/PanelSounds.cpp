/*
 * Asks for the audio manager at each call and stays silent when there is none.
 */
#include "mission/PanelSounds.h"

#include "state/AudioManager.h"

void playButtonSound() {
  if (AudioManager* sound = AudioManager::_Instance.get()) sound->buttonSound();
}
