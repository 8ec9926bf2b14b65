// Writes the menu scenes (MainMenu, SharkSelection, LevelSelection) into an assets folder.
// Usage: menugen [ASSETS_DIR]   (default: assets)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "LevelSelectionScene.h"
#include "MainMenuScene.h"
#include "SharkSelectionScene.h"

namespace {

bool writeScene(const std::filesystem::path& dir, const std::string& name, const nlohmann::json& scene) {
  const std::filesystem::path file = dir / (name + ".json");
  // Binary mode keeps each line end a single byte on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << scene.dump(1) << '\n';
  // Closing first flushes the buffer, so the one test below catches a failed open, write or flush
  // alike.
  out.close();
  if (!out) {
    std::cerr << "menugen: cannot write " << file.string() << '\n';
    return false;
  }
  std::cout << file.string() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: menugen [ASSETS_DIR]\n";
    return 2;
  }
  // Run without an argument, the files land in assets/scenes; with "out" the first one is
  // out/scenes/MainMenu.json.
  const std::filesystem::path scenes = std::filesystem::path(argc == 2 ? argv[1] : "assets") / "scenes";
  std::error_code ec;
  // A folder that already exists is no error, so the tool can be run again over older output.
  std::filesystem::create_directories(scenes, ec);
  if (ec) {
    std::cerr << "menugen: cannot create " << scenes.string() << ": " << ec.message() << '\n';
    return 2;
  }
  // Stops at the first failure: later scenes are neither built nor written, while files already
  // written stay.
  const bool ok = writeScene(scenes, "MainMenu", menugen::mainMenuScene()) &&
                  writeScene(scenes, "SharkSelection", menugen::sharkSelectionScene()) &&
                  writeScene(scenes, "LevelSelection", menugen::levelSelectionScene());
  return ok ? 0 : 2;
}
