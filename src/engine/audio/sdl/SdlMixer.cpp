/*
 * Shares one set of voices between the game's calls and SDL's audio callback, with a mutex around
 * each access. Clips of ended voices move into released_ under the lock and are let go after it,
 * so freeing sample memory does not hold up the callback. Without an open device, advance() moves
 * the voices along in place of fill().
 */
#include "engine/audio/sdl/SdlMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

SdlMixer::SdlMixer(Log& log, OutputFormat wanted) : format_(wanted) {
  // Room for one clip per slot lets collectEnded() fill the list without allocating under the
  // lock.
  released_.reserve(kMaxVoices);
  device_ = std::make_unique<SdlAudioDevice>(wanted, &SdlMixer::fill, this);
  if (!device_->isOpen()) {
    log.line("Audio: no sound device (" + device_->why() + "); playing silently");
    return;
  }
  // The device is still paused, so fill() cannot run before format_ holds what the device really
  // uses.
  format_ = device_->format();
  device_->setPaused(false);
}

SdlMixer::~SdlMixer() { device_.reset(); }

void SdlMixer::fill(void* self, std::uint8_t* stream, int bytes) {
  auto& mixer = *static_cast<SdlMixer*>(self);
  const auto frames =
      static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(mixer.format_.channels));
  std::lock_guard lock(mixer.mutex_);
  mixer.voices_.render(reinterpret_cast<float*>(stream), frames, mixer.format_);
}

void SdlMixer::releaseEnded() {
  {
    std::lock_guard lock(mutex_);
    voices_.collectEnded(released_);
  }
  released_.clear();  // the last owners of finished clips let go here, outside the lock
}

VoiceId SdlMixer::play(const PlayRequest& request) {
  releaseEnded();
  VoiceId id;
  {
    std::lock_guard lock(mutex_);
    id = voices_.play(request, released_);
  }
  released_.clear();
  return id;
}

void SdlMixer::stop(VoiceId voice) {
  {
    std::lock_guard lock(mutex_);
    voices_.stop(voice);
  }
  releaseEnded();
}

void SdlMixer::fadeOut(VoiceId voice, float seconds) {
  std::lock_guard lock(mutex_);
  voices_.fadeOut(voice, seconds);
}

void SdlMixer::setListener(const Listener& listener) {
  std::lock_guard lock(mutex_);
  voices_.setListener(listener);
}

void SdlMixer::setVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  voices_.setVolume(voice, volume);
}

bool SdlMixer::isPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return voices_.isPlaying(voice);
}

void SdlMixer::advance(double seconds) {
  if (!device_->isOpen() && std::isfinite(seconds) && seconds > 0) {
    silentFrames_ += seconds * format_.sampleRate;
    // Voices skip whole frames and the fraction is carried over: at 48000 Hz a first step of 1/90
    // s is 533.33 frames, so 533 pass and 0.33 waits.
    const double whole = std::floor(silentFrames_);
    silentFrames_ -= whole;
    std::lock_guard lock(mutex_);
    voices_.skip(static_cast<std::size_t>(whole), format_);
  }
  releaseEnded();
}

void SdlMixer::setPaused(bool paused) {
  {
    std::lock_guard lock(mutex_);
    voices_.setPaused(paused);
  }
  // Done after mutex_ is released: SDL takes its device lock here and also holds it around the
  // callback, which waits for mutex_, so nesting the two could deadlock.
  device_->setPaused(paused);
}

}  // namespace eng
