#pragma once
#include <filesystem>

namespace eng {

struct AppServicesSettings {
  std::filesystem::path dataDir;    // created when missing; must take new files
  std::filesystem::path assetsDir;  // must exist and hold something
  // Repeatable runs (recorded and replayed sessions): the result is taken in the frame after the check
  // started, however long the worker takes, instead of in whichever frame it happens to be ready.
  bool waitForCheck = false;
};

}  // namespace eng
