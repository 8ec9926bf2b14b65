/*
 * Reads a scene file whole, parses it and prints the verdict of each level, going on past a failed
 * one so that a single run reports them all.
 */
#include "app/ValidateLevels.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "levelcheck/LevelValidator.h"

namespace app {

int validateLevels(const std::filesystem::path& sceneFile) {
  std::ifstream in(sceneFile, std::ios::binary);
  if (!in) {
    std::cerr << "sharkgame: cannot read " << sceneFile.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON, an empty file included, comes back as a discarded value.
  auto scene = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (scene.is_discarded()) {
    std::cerr << "sharkgame: " << sceneFile.string() << ": (root): not valid JSON\n";
    return 2;
  }
  bool allOk = true;
  for (const auto& verdict : levelcheck::validateLevels(scene)) {
    std::cout << verdict.line() << "\n";
    allOk = allOk && verdict.ok();
  }
  return allOk ? 0 : 2;
}

}  // namespace app
