#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

// Decodes a RIFF/WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain
// or extensible format header. The bytes are not trusted: any inconsistency gives nullopt and a reason.
[[nodiscard]] std::optional<WavData> decodeWav(std::span<const std::uint8_t> bytes, std::string& why);

}  // namespace eng
