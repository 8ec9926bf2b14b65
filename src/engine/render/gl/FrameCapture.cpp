/*
 * Reads the current picture back from GL as top-down RGB and stores it as a PNG. The pixels go
 * from glReadPixels through an in-place row flip, lose their alpha byte, and reach the encoder.
 */
#include "engine/render/gl/FrameCapture.h"

#include <algorithm>
#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace eng {

void flipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
  const size_t row = size_t(width) * size_t(channels);
  // Stopping at half the height keeps each pair from being swapped back. With height 5, rows 0 and
  // 4 and then 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.begin() + (height - 1 - y) * row);
}

RgbImage captureFrame(int width, int height) {
  RgbImage img{width, height, std::vector<std::uint8_t>(size_t(width) * size_t(height) * 3)};
  if (width <= 0 || height <= 0) return img;
  // RGBA reads are the one pairing every GL and GL ES implementation must support.
  std::vector<std::uint8_t> rgba(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  flipRows(rgba, width, height, 4);
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
    std::copy_n(rgba.begin() + i * 4, 3, img.pixels.begin() + i * 3);
  return img;
}

bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "no frame to write to " + file.string();
    return false;
  }
  // The last argument is the row stride in bytes: the pixels are tightly packed, so 100 pixels
  // take 300.
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3)) {
    error = "cannot write the screenshot " + file.string();
    return false;
  }
  return true;
}

bool writeScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) {
  return writePng(captureFrame(width, height), file, error);
}

}  // namespace eng
