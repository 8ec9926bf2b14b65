#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/sdl/OutputFormat.h"
#include "engine/audio/sdl/Voice.h"

namespace eng {

// Mixes a fixed pool of voices into an output stream: each clip is resampled from its own rate and
// channel layout, scaled by its voice's volume, summed and clipped to [-1, 1]. Not thread-safe: the
// owner serialises the audio thread (render) against the main thread (everything else). render and
// skip never allocate or free.
class VoiceMixer {
 public:
  static constexpr float kRampSeconds = 0.005f;  // volume changes glide over this long

  explicit VoiceMixer(std::size_t maxVoices);

  // A full pool gives up its oldest one-shot (or, with only loops left, its oldest loop); the clip of
  // the voice given up goes to `released` so the caller frees it outside any lock.
  VoiceId play(const PlayRequest& request, std::vector<std::shared_ptr<const AudioClip>>& released);
  void stop(VoiceId voice);
  void setVolume(VoiceId voice, float volume);
  bool isPlaying(VoiceId voice) const;
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Writes `frames` frames into `out` (frames * format.channels floats); silence while paused.
  void render(float* out, std::size_t frames, const OutputFormat& format);
  // Moves every voice on by `frames` output frames without producing sound (no device to play on).
  void skip(std::size_t frames, const OutputFormat& format);
  // Frees the slots of voices that ended or were stopped, handing their clips to `released`.
  void collectEnded(std::vector<std::shared_ptr<const AudioClip>>& released);

  std::size_t activeVoices() const;

 private:
  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  Voice& freeSlot(std::vector<std::shared_ptr<const AudioClip>>& released);
  void mixVoice(Voice& v, float* out, std::size_t frames, const OutputFormat& format);

  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  bool paused_ = false;
};

}  // namespace eng
