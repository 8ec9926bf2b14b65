#include "state/AudioManager.h"

void AudioManager::describe(eng::TypeBuilder<AudioManager>& b) {
  b.field("adSource", &AudioManager::adSource)
      .field("ButtonClick", &AudioManager::ButtonClick)
      .field("ButtonClick1", &AudioManager::ButtonClick1)
      .field("LevelFialSound", &AudioManager::LevelFialSound)
      .field("LevelCompleteSound", &AudioManager::LevelCompleteSound)
      .field("textSound", &AudioManager::textSound)
      .field("bottleBreak", &AudioManager::bottleBreak)
      .field("enemyDiedSound", &AudioManager::enemyDiedSound)
      .field("ringCollectSound", &AudioManager::ringCollectSound)
      .field("splashSound", &AudioManager::splashSound)
      .field("birdDiedClip", &AudioManager::birdDiedClip)
      .field("femaleDieClip", &AudioManager::femaleDieClip)
      .field("maleDieClip", &AudioManager::maleDieClip)
      .op("buttonSound", &AudioManager::buttonSound)
      .op("buttonSound1", &AudioManager::buttonSound1)
      .op("levelFailSound", &AudioManager::levelFailSound)
      .op("levelCompleteSound", &AudioManager::levelCompleteSound)
      .op("txtWriteeSound", &AudioManager::txtWriteeSound)
      .op("EnemyDeath", &AudioManager::EnemyDeath)
      .op("OnBirtDieSound", static_cast<void (AudioManager::*)()>(&AudioManager::OnBirtDieSound))
      .op("OnFemaleDieSound", static_cast<void (AudioManager::*)()>(&AudioManager::OnFemaleDieSound))
      .op("OnMaleDieSound", static_cast<void (AudioManager::*)()>(&AudioManager::OnMaleDieSound))
      .op("OnRingCollectSound", &AudioManager::OnRingCollectSound)
      .op("BottleBreakSound", &AudioManager::BottleBreakSound)
      .op("OnSplashSound", &AudioManager::OnSplashSound)
      .op("OnHuntingFishSound", static_cast<void (AudioManager::*)()>(&AudioManager::OnHuntingFishSound))
      .op("PlayBgMusic", &AudioManager::PlayBgMusic)
      .op("stopBgMusic", &AudioManager::stopBgMusic);
}

eng::AudioSource* AudioManager::source(std::size_t index) const {
  return index < adSource.size() ? adSource[index].get() : nullptr;
}

void AudioManager::started() {
  if (!_Instance) _Instance = this;
}

void AudioManager::playOnce(const eng::ClipRef& clip, const eng::Vec3* where) {
  if (clip.empty()) return;
  auto* own = gameObject().getComponent<eng::AudioSource>();
  if (!own) return;
  if (where)
    own->playOneShotAt(clip, *where);
  else
    own->playOneShot(clip);
}

void AudioManager::playRandom(const std::vector<eng::ClipRef>& clips, const eng::Vec3* where) {
  if (clips.empty()) return;
  int index = random().range(0, static_cast<int>(clips.size()));
  playOnce(clips[static_cast<std::size_t>(index)], where);
}

void AudioManager::buttonSound() { playOnce(ButtonClick); }
void AudioManager::buttonSound1() { playOnce(ButtonClick1); }
void AudioManager::levelFailSound() { playOnce(LevelFialSound); }
void AudioManager::levelCompleteSound() { playOnce(LevelCompleteSound); }
void AudioManager::txtWriteeSound() { playOnce(textSound); }
void AudioManager::EnemyDeath() { playOnce(enemyDiedSound); }
void AudioManager::OnBirtDieSound() { playOnce(birdDiedClip); }
void AudioManager::OnFemaleDieSound() { playRandom(femaleDieClip); }
void AudioManager::OnMaleDieSound() { playRandom(maleDieClip); }
void AudioManager::OnRingCollectSound() { playOnce(ringCollectSound); }
void AudioManager::BottleBreakSound() { playOnce(bottleBreak); }
void AudioManager::OnSplashSound() { playOnce(splashSound); }
void AudioManager::OnHuntingFishSound(const eng::ClipRef& clip) { playOnce(clip); }

void AudioManager::setSourceObjectActive(std::size_t index, bool active) {
  if (eng::AudioSource* s = source(index)) s->gameObject().setActive(active);
}

void AudioManager::PlayBgMusic() { setSourceObjectActive(kMusic, true); }
void AudioManager::stopBgMusic() { setSourceObjectActive(kMusic, false); }
