/*
 * Builds clips whose rate and channel count are at least 1, so the divisions in frameCount and
 * duration never meet a zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace eng {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::max(channels, 1)),
      samples_(std::move(samples)) {
  // Drops an incomplete last frame: 7 stereo samples become 6.
  samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name) {
  return std::make_shared<const AudioClip>(std::move(name), 44100, 1, std::vector<float>{});
}

}  // namespace eng
