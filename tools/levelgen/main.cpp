// Writes assets/scenes/Level1.json after checking its levels, and the scenery of its two environments. Usage: levelgen
// <assets folder>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Level1Scene.h"
#include "SceneryScatter.h"
#include "levelcheck/LevelValidator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: levelgen <assets folder>\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::path(argv[1]) / "scenes" / "Level1.json";
  const levelgen::Json scene = levelgen::buildLevel1Scene();
  // Never ship a scene whose levels cannot be won.
  bool allOk = true;
  for (const levelcheck::LevelVerdict& v : levelcheck::validateLevels(scene))
    if (!v.ok()) {
      std::cerr << v.line() << '\n';
      allOk = false;
    }
  if (!allOk) return 2;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << scene.dump(1) << '\n';
  file.close();
  if (!file) {
    std::cerr << "levelgen: could not write " << out << '\n';
    return 1;
  }
  std::cout << "wrote " << out.string() << '\n';
  const bool scenery = levelgen::writeSceneryPrefab(argv[1], "surface_scenery.json", levelgen::surfaceScenery()) &&
                       levelgen::writeSceneryPrefab(argv[1], "deep_scenery.json", levelgen::deepScenery());
  return scenery ? 0 : 1;
}
