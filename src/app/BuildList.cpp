#include "app/BuildList.h"

#include <cstdlib>

#ifndef SHARK_ASSET_DIR
#define SHARK_ASSET_DIR "assets"
#endif

namespace app {

std::vector<eng::SceneEntry> buildList() {
  std::vector<eng::SceneEntry> list;
  for (const char* name : {"Boot", "MainMenu", "SharkSelection", "LevelSelection", "Level1", "FreeMode"})
    list.push_back({name, std::string("scenes/") + name + ".json"});
  return list;
}

std::filesystem::path assetsDir() {
  if (const char* env = std::getenv("SHARKGAME_ASSETS"); env && *env) return env;
  return SHARK_ASSET_DIR;
}

}  // namespace app
