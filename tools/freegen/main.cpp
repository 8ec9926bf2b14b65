// Writes assets/scenes/FreeMode.json and the scenery of its sea. Usage: freegen <assets folder>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "FreeModeScene.h"
#include "levelgen/SceneryScatter.h"

// Exit status 2 means a wrong argument count, 1 a failed write and 0 that both outputs were
// written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: freegen <assets folder>\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::path(argv[1]) / "scenes" / "FreeMode.json";
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << freegen::buildFreeModeScene().dump(1) << '\n';
  file.close();
  // Tested after close() so that a failed open, write or final flush all show up in the one stream
  // state.
  if (!file) {
    std::cerr << "freegen: could not write " << out << '\n';
    return 1;
  }
  std::cout << "wrote " << out.string() << '\n';
  return levelgen::writeSceneryPrefab(argv[1], "free_mode_scenery.json", levelgen::freeModeScenery()) ? 0 : 1;
}
