#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/sdl/OutputFormat.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/VoiceMixer.h"

namespace eng {

class Log;

// The mixer on the SDL audio device. The audio thread renders the voices in SDL's callback; the main
// thread starts, stops and changes them. Both sides take one mutex for a few microseconds (the main
// thread never allocates or frees while holding it, the callback never does at all).
//
// Without a usable device (no sound card, no audio server, a driver that fails to start) the mixer
// says so in one log line and plays silently: voices still start, run for their clip's
// length on the real time passed to advance() and end, so the game behaves the same.
class SdlMixer final : public Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 48;

  explicit SdlMixer(Log& log, OutputFormat wanted = {});
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  void fadeOut(VoiceId voice, float seconds) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;
  void advance(double seconds) override;
  void setPaused(bool paused) override;
  void setListener(const Listener& listener) override;

  bool hasDevice() const { return device_->isOpen(); }
  OutputFormat format() const { return format_; }

 private:
  static void fill(void* self, std::uint8_t* stream, int bytes);
  void releaseEnded();

  mutable std::mutex mutex_;
  VoiceMixer voices_{kMaxVoices};
  OutputFormat format_;
  double silentFrames_ = 0;  // real time owed to the voices when there is no device
  std::vector<std::shared_ptr<const AudioClip>> released_;
  // Last: the device closes (and the callback stops) before anything it touches goes away.
  std::unique_ptr<SdlAudioDevice> device_;
};

}  // namespace eng
