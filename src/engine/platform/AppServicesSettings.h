#pragma once
#include <filesystem>

namespace eng {

struct AppServicesSettings {
  std::filesystem::path dataDir;    // created when missing; must take new files
  std::filesystem::path assetsDir;  // must exist and hold something
};

}  // namespace eng
