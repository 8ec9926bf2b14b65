#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/sdl/OutputFormat.h"
#include "engine/audio/sdl/Voice.h"

namespace eng {

// Mixes a fixed pool of voices into an output stream: each clip is resampled from its own rate and
// channel layout, scaled by its voice's volume (and, for a spatial voice, by where it is from the
// listener), summed, low-passed while the listener is under water and clipped to [-1, 1]. Not thread-safe: the
// owner serialises the audio thread (render) against the main thread (everything else). render and
// skip never allocate or free.
class VoiceMixer {
 public:
  static constexpr float kRampSeconds = 0.005f;  // volume changes glide over this long
  static constexpr float kMuffleSeconds = 0.3f;  // going under (or up) blends the filter in this long
  static constexpr float kUnderwaterCutoffHz = 450;
  static constexpr int kMaxChannels = 8;

  explicit VoiceMixer(std::size_t maxVoices);

  // A full pool gives up its oldest one-shot (or, with only loops left, its oldest loop); the clip of
  // the voice given up goes to `released` so the caller frees it outside any lock.
  VoiceId play(const PlayRequest& request, std::vector<std::shared_ptr<const AudioClip>>& released);
  void stop(VoiceId voice);
  void fadeOut(VoiceId voice, float seconds);
  void setVolume(VoiceId voice, float volume);
  bool isPlaying(VoiceId voice) const;
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void setListener(const Listener& listener) { listener_ = listener; }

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
  void muffle(float* out, std::size_t frames, const OutputFormat& format);

  std::vector<Voice> voices_;
  Listener listener_;
  float muffled_ = 0;  // 0 clear, 1 fully under water
  float lowPass_[kMaxChannels] = {};
  VoiceId next_ = 1;
  bool paused_ = false;
};

}  // namespace eng
