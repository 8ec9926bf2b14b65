#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

// The app as the app services know it: what it is called and where its files live.
struct AppInstance {
  std::string name;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
};

// Shared so that a holder keeps a valid app even if the bootstrap goes first.
using AppHandle = std::shared_ptr<const AppInstance>;

}  // namespace eng
