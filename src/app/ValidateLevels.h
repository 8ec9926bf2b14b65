#pragma once
#include <filesystem>

namespace app {

// --validate-levels: one line per level of the gameplay scene, "<mode> <level> ok|FAIL <reason>".
// Returns the exit code: 0 when every level holds what its targets need, 2 otherwise.
int validateLevels(const std::filesystem::path& sceneFile);

}  // namespace app
