#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// The scene's sound manager. Cues play once through the audio source on the manager's own object, so
// they overlap and never cut each other off; music and ambience are looping sources in `adSource` that
// sound while their objects are active.
class AudioManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "AudioManager";
  static void describe(eng::TypeBuilder<AudioManager>& b);

  // Entry 0: the source the restart sets back to full volume; 1: background music; 2: underwater ambience.
  std::vector<eng::Ref<eng::AudioSource>> adSource;
  eng::ClipRef ButtonClick;
  eng::ClipRef ButtonClick1;
  eng::ClipRef LevelFialSound;
  eng::ClipRef LevelCompleteSound;
  eng::ClipRef textSound;
  eng::ClipRef bottleBreak;
  eng::ClipRef enemyDiedSound;
  eng::ClipRef ringCollectSound;
  eng::ClipRef splashSound;
  eng::ClipRef birdDiedClip;
  std::vector<eng::ClipRef> femaleDieClip;
  std::vector<eng::ClipRef> maleDieClip;

  // The live manager of the loaded scene; empty once it is destroyed with its scene.
  static inline eng::Ref<AudioManager> _Instance;

  static constexpr std::size_t kMusic = 1;
  static constexpr std::size_t kAmbience = 2;
  // Entry `index` of `adSource`, or null when the list is shorter or the entry is empty.
  eng::AudioSource* source(std::size_t index) const;

  void started() override;

  // The interface cues play centred.
  void buttonSound();
  void buttonSound1();
  void levelFailSound();
  void levelCompleteSound();
  void txtWriteeSound();
  // The world cues play centred too, unless the caller names the object they come from (scene data
  // passes it as the call's argument): then they are heard from where it is. Objects of a canvas have
  // no place in the world and stay centred.
  void EnemyDeath(eng::MaybeObject from = {});
  void OnBirtDieSound(eng::MaybeObject from = {});
  void OnFemaleDieSound(eng::MaybeObject from = {});
  void OnMaleDieSound(eng::MaybeObject from = {});
  void OnRingCollectSound(eng::MaybeObject from = {});
  void BottleBreakSound(eng::MaybeObject from = {});
  void OnSplashSound(eng::MaybeObject from = {});
  // The same cries, heard from where the victim was.
  void OnBirtDieSound(eng::Vec3 where) { playOnce(birdDiedClip, &where); }
  void OnFemaleDieSound(eng::Vec3 where) { playRandom(femaleDieClip, &where); }
  void OnMaleDieSound(eng::Vec3 where) { playRandom(maleDieClip, &where); }
  void OnHuntingFishSound(const eng::ClipRef& clip);
  void OnHuntingFishSound(const eng::ClipRef& clip, eng::Vec3 where) { playOnce(clip, &where); }
  // The scene-bindable form; plays nothing.
  void OnHuntingFishSound() {}

  void PlayBgMusic();
  void stopBgMusic();

 private:
  // Centred, or from `where` in the world when given.
  void playOnce(const eng::ClipRef& clip, const eng::Vec3* where = nullptr);
  void playRandom(const std::vector<eng::ClipRef>& clips, const eng::Vec3* where = nullptr);
  void playFrom(const eng::ClipRef& clip, eng::MaybeObject from);
  void playRandomFrom(const std::vector<eng::ClipRef>& clips, eng::MaybeObject from);
  void setSourceObjectActive(std::size_t index, bool active);
};
