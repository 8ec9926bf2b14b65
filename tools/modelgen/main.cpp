// Writes the game's models as binary glTF files: tools/modelgen/modelgen <assets/models folder>.
#include <filesystem>
#include <iostream>
#include <string>

#include "ObjectModels.h"
#include "PreyCatalog.h"
#include "SharkCatalog.h"

// Returns 2 for a wrong argument count, 1 as soon as one model fails to write and 0 when all are
// done; files written before a failure stay in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: modelgen <output folder>\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  // With ec passed, a filesystem error here does not throw, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(out, ec);
  auto write = [&](const modelgen::Model& model, const std::string& name) {
    const auto file = out / name;
    std::string why;
    if (!modelgen::writeGlb(model, file.string(), why)) {
      std::cerr << "modelgen: " << why << "\n";
      return false;
    }
    std::cout << file.string() << "\n";
    return true;
  };
  const auto& sharks = modelgen::sharkCatalog();
  // File names count from 1 but the catalogue from 0, so sharks[0] becomes shark1.glb.
  for (int n = 1; n <= modelgen::kSharkCount; ++n)
    if (!write(modelgen::sharkModel(sharks[std::size_t(n - 1)]), "shark" + std::to_string(n) + ".glb")) return 1;
  for (const auto& prey : modelgen::preyCatalog())
    if (!write(prey.build(), prey.file)) return 1;
  // The chain stops at the first failure, so later models are not even built.
  if (!write(modelgen::boatsModel(), "boats.glb") || !write(modelgen::wreckModel(), "wreck.glb") ||
      !write(modelgen::pickupsModel(), "pickups.glb") || !write(modelgen::sceneryModel(), "scenery.glb"))
    return 1;
  return 0;
}
