#pragma once
#include <optional>
#include <utility>

struct SDL_Window;

namespace eng {

// The size the X server really gives the window, where the window is an X11 one; none elsewhere.
// SDL takes a fullscreen window's new size at once, before the window manager has resized it (or
// when none will). Kept apart: the X headers' macros clash with the engine's names.
std::optional<std::pair<int, int>> x11WindowSize(SDL_Window* window);

}  // namespace eng
