#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Synth.h"

namespace soundgen {

// A mono 16-bit PCM RIFF/WAVE file at kRate; samples outside [-1, 1] are clipped.
std::vector<std::uint8_t> encodeWav(const Samples& samples);
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
