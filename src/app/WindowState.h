#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/sdl/WindowSettings.h"

namespace app {

// The window's place and size between runs, as a small JSON file in the data folder.
constexpr const char* kWindowStateFile = "window.json";

// None when there is no file yet; a file that is not a sane placement is also none, with `error`.
std::optional<eng::WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, std::string& error);
// False, with `error`, when the file cannot be written.
bool saveWindowPlacement(const std::filesystem::path& file, const eng::WindowPlacement& p, std::string& error);

}  // namespace app
