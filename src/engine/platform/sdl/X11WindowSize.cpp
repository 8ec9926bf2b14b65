/*
 * Asks the X server directly for a window's size, through the native handles SDL hands out.
 */
#include "engine/platform/sdl/X11WindowSize.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace eng {

std::optional<std::pair<int, int>> x11WindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct layout the caller was built with, so it must be set
  // before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindowAttributes a;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return std::nullopt;
  return std::pair{a.width, a.height};
}

}  // namespace eng
