#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// RGB pixels, rows from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  const std::uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

// Reverses the row order of tightly packed pixel rows in place (GL reads bottom row first).
void flipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels);

// What the frame just drawn looks like: the current read buffer (the back buffer before the swap).
RgbImage captureFrame(int width, int height);

// Writes an image as PNG; false, with `error`, when the file cannot be written.
[[nodiscard]] bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& error);

// The frame just drawn as a PNG; call it after the last frame is drawn and before the swap.
[[nodiscard]] bool writeScreenshot(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace eng
