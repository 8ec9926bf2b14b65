#include "engine/platform/sdl/SdlKeyNames.h"

#include <array>
#include <utility>

namespace eng {

namespace {
constexpr std::array<std::pair<SDL_Keycode, const char*>, 19> kNamed{{
    {SDLK_SPACE, "space"},      {SDLK_RETURN, "return"},     {SDLK_KP_ENTER, "return"},     {SDLK_ESCAPE, "escape"},
    {SDLK_AC_BACK, "escape"},   {SDLK_TAB, "tab"},           {SDLK_BACKSPACE, "backspace"}, {SDLK_DELETE, "delete"},
    {SDLK_INSERT, "insert"},    {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},  {SDLK_LCTRL, "left ctrl"},
    {SDLK_RCTRL, "right ctrl"}, {SDLK_LALT, "left alt"},     {SDLK_RALT, "right alt"},      {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},        {SDLK_LEFT, "left"},         {SDLK_RIGHT, "right"},
}};
}  // namespace

std::optional<std::string> keyNameOf(SDL_Keycode key) {
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return std::string(1, static_cast<char>(key));
  if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
  for (const auto& [code, name] : kNamed)
    if (code == key) return std::string(name);
  return std::nullopt;
}

}  // namespace eng
