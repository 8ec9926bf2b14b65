// Writes the game's models as binary glTF files: tools/modelgen/modelgen <assets/models folder>.
#include <filesystem>
#include <iostream>
#include <string>

#include "SharkCatalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: modelgen <output folder>\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  const auto& sharks = modelgen::sharkCatalog();
  for (int n = 1; n <= modelgen::kSharkCount; ++n) {
    const auto file = out / ("shark" + std::to_string(n) + ".glb");
    std::string why;
    if (!modelgen::writeGlb(modelgen::sharkModel(sharks[std::size_t(n - 1)]), file.string(), why)) {
      std::cerr << "modelgen: " << why << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  return 0;
}
