/*
 * Routes named sound cues to a one-shot on the manager's own audio source, and switches music by
 * activating the object of a listed source. A cue passes its clip, or a list to draw from, down to
 * playOnce(), where missing clips and sources end in silence. World cues first go through
 * worldPlaceOf(), which decides between a place in the world and centred playback. The first
 * manager to start claims the shared _Instance.
 */
#include "state/AudioManager.h"

#include <optional>

#include "engine/ui/UiRect.h"

void AudioManager::describe(eng::TypeBuilder<AudioManager>& b) {
  // The casts pick one overload where a name has several, since the bare member pointer would be
  // ambiguous. For OnHuntingFishSound the form without arguments is bound.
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
      .op("OnBirtDieSound", static_cast<void (AudioManager::*)(eng::MaybeObject)>(&AudioManager::OnBirtDieSound))
      .op("OnFemaleDieSound", static_cast<void (AudioManager::*)(eng::MaybeObject)>(&AudioManager::OnFemaleDieSound))
      .op("OnMaleDieSound", static_cast<void (AudioManager::*)(eng::MaybeObject)>(&AudioManager::OnMaleDieSound))
      .op("OnRingCollectSound", &AudioManager::OnRingCollectSound)
      .op("BottleBreakSound", &AudioManager::BottleBreakSound)
      .op("OnSplashSound", &AudioManager::OnSplashSound)
      .op("OnHuntingFishSound", static_cast<void (AudioManager::*)()>(&AudioManager::OnHuntingFishSound))
      .op("PlayBgMusic", &AudioManager::PlayBgMusic)
      .op("stopBgMusic", &AudioManager::stopBgMusic);
}

eng::AudioSource* AudioManager::source(std::size_t index) const {
  // The bounds check comes first, so index 2 in a list of two entries gives null instead of
  // reading past the end.
  return index < adSource.size() ? adSource[index].get() : nullptr;
}

void AudioManager::started() {
  // A later manager leaves a live one in place; once that one is destroyed the reference is empty
  // and can be claimed again.
  if (!_Instance) _Instance = this;
}

void AudioManager::playOnce(const eng::ClipRef& clip, const eng::Vec3* where) {
  if (clip.empty()) return;
  // Looked up on every call and independent of adSource, so cues do not need that list to be
  // filled.
  auto* own = gameObject().getComponent<eng::AudioSource>();
  if (!own) return;
  if (where)
    own->playOneShotAt(clip, *where);
  else
    own->playOneShot(clip);
}

void AudioManager::playRandom(const std::vector<eng::ClipRef>& clips, const eng::Vec3* where) {
  // An empty list leaves nothing to draw from, so it must return before the random pick.
  if (clips.empty()) return;
  // The number is used directly as an index: three clips need 0, 1 or 2.
  int index = random().range(0, static_cast<int>(clips.size()));
  playOnce(clips[static_cast<std::size_t>(index)], where);
}

namespace {

// Where a calling object is in the world; none for no object or one laid out on a canvas.
std::optional<eng::Vec3> worldPlaceOf(eng::MaybeObject from) {
  // A UiRect marks an object laid out on a canvas, whose position would be meaningless as a place
  // to hear a sound from.
  if (!from.object || from.object->getComponent<eng::UiRect>()) return std::nullopt;
  return from.object->transform().position();
}

}  // namespace

void AudioManager::playFrom(const eng::ClipRef& clip, eng::MaybeObject from) {
  // The local must outlive the call, because playOnce() receives a pointer into it.
  const auto where = worldPlaceOf(from);
  playOnce(clip, where ? &*where : nullptr);
}

void AudioManager::playRandomFrom(const std::vector<eng::ClipRef>& clips, eng::MaybeObject from) {
  const auto where = worldPlaceOf(from);
  playRandom(clips, where ? &*where : nullptr);
}

void AudioManager::buttonSound() { playOnce(ButtonClick); }
void AudioManager::buttonSound1() { playOnce(ButtonClick1); }
void AudioManager::levelFailSound() { playOnce(LevelFialSound); }
void AudioManager::levelCompleteSound() { playOnce(LevelCompleteSound); }
void AudioManager::txtWriteeSound() { playOnce(textSound); }
void AudioManager::EnemyDeath(eng::MaybeObject from) { playFrom(enemyDiedSound, from); }
void AudioManager::OnBirtDieSound(eng::MaybeObject from) { playFrom(birdDiedClip, from); }
void AudioManager::OnFemaleDieSound(eng::MaybeObject from) { playRandomFrom(femaleDieClip, from); }
void AudioManager::OnMaleDieSound(eng::MaybeObject from) { playRandomFrom(maleDieClip, from); }
void AudioManager::OnRingCollectSound(eng::MaybeObject from) { playFrom(ringCollectSound, from); }
void AudioManager::BottleBreakSound(eng::MaybeObject from) { playFrom(bottleBreak, from); }
void AudioManager::OnSplashSound(eng::MaybeObject from) { playFrom(splashSound, from); }
void AudioManager::OnHuntingFishSound(const eng::ClipRef& clip) { playOnce(clip); }

void AudioManager::setSourceObjectActive(std::size_t index, bool active) {
  // The whole object is switched, so anything else on it goes on or off with the sound.
  if (eng::AudioSource* s = source(index)) s->gameObject().setActive(active);
}

// Without an entry 1 this does nothing.
void AudioManager::PlayBgMusic() { setSourceObjectActive(kMusic, true); }
void AudioManager::stopBgMusic() { setSourceObjectActive(kMusic, false); }
