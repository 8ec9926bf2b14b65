#pragma once
// Helpers the fuzz targets share: each target gets raw bytes and turns them into the kind of input
// the game reads from outside.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

// A file of this process's own in the temporary folder, holding `size` bytes of `data`.
inline std::filesystem::path writeInputFile(const uint8_t* data, size_t size, const std::string& extension) {
  auto file = std::filesystem::temp_directory_path() / ("shark-fuzz-" + std::to_string(getpid()) + extension);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  return file;
}

}  // namespace fuzz
