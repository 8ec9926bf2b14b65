#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"

namespace eng {

class Engine;

// Owns the mixer and the clip library that audio sources play through. Sound runs on real time, but a
// time scale of 0 (the game paused) silences the effects that were sounding, so that a frozen level is
// quiet while the pause panel's own clicks still sound; the application going to the background pauses
// everything. Music and effects each have a volume setting that scales their sources. The scene's
// listener places itself every frame; a frame without one leaves sounds unplaced.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder);

  Mixer& mixer() { return *mixer_; }
  ClipLibrary& clips() { return clips_; }
  // The clip to sound for a cue: one of its takes at random, so repeated cues vary. The draw comes
  // from a generator of its own, seeded with the run's seed, so that sound never shifts the game's
  // random numbers and a replay hears the same takes.
  std::shared_ptr<const AudioClip> pickTake(const std::string& name);
  void seedTakes(std::uint64_t seed) { takes_.seed(seed); }

  // Where the ears are this frame (called by the scene's AudioListener).
  void placeListener(Vec3 position, Vec3 right);
  // The camera went under water (or came up): the mix is muffled meanwhile.
  void setUnderwater(bool underwater) { listener_.underwater = underwater; }
  bool underwater() const { return listener_.underwater; }
  // A listener placed itself in this frame or the last, so sounds can be put in space.
  bool hasListener() const { return placedThisFrame_ || placedLastFrame_; }

  void endFrame() override;
  // Both clamped to [0, 1]; sounding voices follow at once.
  void setVolumes(float music, float effects);
  float volumeFor(bool music) const { return music ? music_ : effects_; }
  void appPaused(bool paused) override { mixer_->setPaused(paused); }

 private:
  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
  ClipLibrary clips_;
  Random takes_;
  float music_ = 1;
  float effects_ = 1;
  bool frozen_ = false;
  Listener listener_;
  bool placedThisFrame_ = false;
  bool placedLastFrame_ = false;
};

}  // namespace eng
