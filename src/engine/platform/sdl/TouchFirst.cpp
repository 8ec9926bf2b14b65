/*
 * Combines SDL's platform name with its touch device count; the rule itself makes no SDL calls.
 */
#include "engine/platform/sdl/TouchFirst.h"

#include <SDL.h>

namespace eng {

bool touchFirst(std::string_view platform, int touchDevices) {
  return (platform == "Android" || platform == "iOS") && touchDevices > 0;
}

bool thisDeviceIsTouchFirst() { return touchFirst(SDL_GetPlatform(), SDL_GetNumTouchDevices()); }

}  // namespace eng
