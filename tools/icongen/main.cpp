// Writes the game's icon for the desktop's hicolor theme: <out>/<N>x<N>/apps/<name>.png for each size.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <filesystem>
#include <iostream>
#include <stb/stb_image_write.h>
#include <string>

#include "icongen/IconPainter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: icongen OUTPUT_DIR ICON_NAME\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    std::string edge = std::to_string(size);
    std::filesystem::path dir = out / (edge + "x" + edge) / "apps";
    // Taking the error code keeps a failure from throwing; a folder that already exists is no
    // error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path file = dir / (name + ".png");
    auto pixels = icongen::paintIcon(size);
    // Rows are packed without padding, so the stride is size * 4 bytes, 64 for the 16-pixel icon.
    // The first failure ends the run and leaves the smaller sizes already written in place.
    if (ec || !stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::cerr << "icongen: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  return 0;
}
