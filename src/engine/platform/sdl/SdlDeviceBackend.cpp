/*
 * Links are checked by linkRefusal, then handed to the opener; a refused link never reaches it,
 * and either failure is logged.
 */
#include "engine/platform/sdl/SdlDeviceBackend.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/LinkCheck.h"

namespace eng {

SdlDeviceBackend::SdlDeviceBackend(Log& log, Opener opener) : log_(log), opener_(std::move(opener)) {}

bool SdlDeviceBackend::openUrl(const std::string& url) {
  if (std::string why = linkRefusal(url); !why.empty()) {
    log_.line("The browser was not given a link: " + why);
    return false;
  }
  std::string error;
  if (opener_(url, error)) return true;
  log_.line("Could not open " + url + ": " + error);
  return false;
}

bool SdlDeviceBackend::sdlOpenUrl(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  // SDL keeps one current error text, so it is copied before another SDL call can replace it.
  error = SDL_GetError();
  return false;
}

}  // namespace eng
