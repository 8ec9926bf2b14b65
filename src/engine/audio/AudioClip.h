#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A decoded sound: interleaved float samples in [-1, 1]. A clip with no frames plays as silence, which
// is what a clip whose file is missing or unreadable becomes.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> silent(std::string name);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double duration() const { return static_cast<double>(frameCount()) / sampleRate_; }
  bool isSilent() const { return samples_.empty(); }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace eng
