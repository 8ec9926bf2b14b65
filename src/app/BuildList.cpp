/*
 * Supplies the ordered scene table and settles which folder assets are read from; a folder beside
 * the program counts only if it holds a scenes directory.
 */
#include "app/BuildList.h"

#include <cstdlib>
#include <system_error>

#ifndef SHARK_ASSET_DIR
#define SHARK_ASSET_DIR "assets"
#endif

namespace app {

namespace {

// Where an installed program's assets sit relative to it: /usr/games/sharkgame reads
// /usr/share/games/sharkgame, whatever the prefix.
constexpr const char* kInstalledAssets = "../share/games/sharkgame";

bool holdsAssets(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir / "scenes", ec);
}

std::filesystem::path installedAssetsDir(const std::filesystem::path& program) {
  // Folding the ".." is done on the text alone, so the result need not exist on disk. An empty
  // path tells assetsDir to fall back to the compiled-in folder.
  std::filesystem::path dir = (program.parent_path() / kInstalledAssets).lexically_normal();
  return holdsAssets(dir) ? dir : std::filesystem::path();
}

}  // namespace

std::vector<eng::SceneEntry> buildList() {
  std::vector<eng::SceneEntry> list;
  for (const char* name : {"Boot", "MainMenu", "SharkSelection", "LevelSelection", "Level1", "FreeMode"})
    list.push_back({name, std::string("scenes/") + name + ".json"});
  return list;
}

std::filesystem::path assetsDir() {
  // An empty variable counts as unset, while a set one is taken as it stands, without a look for
  // scenes in it.
  if (const char* env = std::getenv("SHARKGAME_ASSETS"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (auto installed = installedAssetsDir(self); !installed.empty()) return installed;
  }
  return SHARK_ASSET_DIR;
}

}  // namespace app
