#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/SceneManager.h"

namespace app {

// The scenes of the game in build order; files live under <assets>/scenes/.
std::vector<eng::SceneEntry> buildList();

// The assets folder: $SHARKGAME_ASSETS, else the installed one beside the running program, else the
// one this build was made from (a program run from its build tree).
std::filesystem::path assetsDir();

}  // namespace app
