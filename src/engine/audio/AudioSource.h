#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

class AudioSystem;

// Plays clips through the audio system's mixer. Its own clip plays with `play` (and, with playOnEnable,
// whenever the component becomes active, so a looping source sounds exactly while its object is
// active); `playOneShot` adds overlapping cues that never cut each other or the clip off. Disabling
// the component or deactivating its object silences everything it plays.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  static void describe(TypeBuilder<AudioSource>& b);

  const ClipRef& clip() const { return clip_; }
  void setClip(ClipRef clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to [0, 1]; applies to what is sounding now as well.
  void setVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next play.
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnEnable() const { return playOnEnable_; }
  void setPlayOnEnable(bool on) { playOnEnable_ = on; }
  // A spatial source is heard from where its object is (when the scene has a listener).
  bool spatial() const { return spatial_; }
  void setSpatial(bool on) { spatial_ = on; }
  // Above 0, the source's own clip fades in over this long when it plays and out when it stops, so
  // music and ambience cross-fade instead of cutting.
  float fadeSeconds() const { return fadeSeconds_; }
  void setFadeSeconds(float seconds) { fadeSeconds_ = seconds; }

  // (Re)starts the source's own clip; nothing without a clip.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // The source's own clip is sounding; one-shots do not count.
  bool isPlaying() const;
  // Plays `clip` once at volume() * volumeScale; nothing for an empty clip.
  void playOneShot(const ClipRef& clip, float volumeScale = 1);
  // The same, heard from `where` in the world (centred when the scene has no listener).
  void playOneShotAt(const ClipRef& clip, Vec3 where, float volumeScale = 1);

  // Looping sources count as music (background music, ambience), everything else as effects.
  bool isMusic() const { return loop_; }
  // Sends the volume, scaled by the audio system's music or effects setting, to what is sounding.
  void applyVolume();
  // Silences the effects that were sounding before this frame (the game froze in it, and the click
  // that froze it still sounds); new ones play as usual. Off restores them.
  void holdEffects(bool held);

  void created() override { setVolume(volume_); }
  void enabled() override;
  void disabled() override { stop(); }

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
    std::int64_t frame;  // the frame it started in
  };
  // What this source is sounding now; a copy of the source sounds nothing.
  struct Voices {
    VoiceId clip = 0;
    std::int64_t clipFrame = 0;
    std::vector<OneShot> oneShots;
    Voices() = default;
    Voices(const Voices&) {}
    Voices& operator=(const Voices&) { return *this; }
  };

  AudioSystem* system() const;
  bool canPlay() const;
  struct Start {
    float volume = 1;
    bool loop = false;
    const Vec3* where = nullptr;  // spatial from here
    float fadeIn = 0;
  };
  VoiceId start(AudioSystem& audio, const ClipRef& clip, const Start& how);
  void playShot(const ClipRef& clip, const Vec3* where, float volumeScale);
  void forgetEndedOneShots(Mixer& mixer);

  ClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = true;
  bool spatial_ = false;
  float fadeSeconds_ = 0;
  Voices voices_;
};

}  // namespace eng
