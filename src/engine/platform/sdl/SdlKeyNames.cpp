/*
 * SDL keycodes and gamepad controls are turned into the key names that the input layer uses.
 * Letters, digits and function keys are computed and other keyboard keys come from a table, while
 * pad controls have switches of their own. Anything else yields nothing, which callers must check
 * before using the name.
 */
#include "engine/platform/sdl/SdlKeyNames.h"

#include <array>
#include <utility>

namespace eng {

namespace {
// Several codes may share a name, as both Enter keys do, but a code should appear once, since the
// search stops at the first match.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 19> kNamed{{
    {SDLK_SPACE, "space"},      {SDLK_RETURN, "return"},     {SDLK_KP_ENTER, "return"},     {SDLK_ESCAPE, "escape"},
    {SDLK_AC_BACK, "escape"},   {SDLK_TAB, "tab"},           {SDLK_BACKSPACE, "backspace"}, {SDLK_DELETE, "delete"},
    {SDLK_INSERT, "insert"},    {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},  {SDLK_LCTRL, "left ctrl"},
    {SDLK_RCTRL, "right ctrl"}, {SDLK_LALT, "left alt"},     {SDLK_RALT, "right alt"},      {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},        {SDLK_LEFT, "left"},         {SDLK_RIGHT, "right"},
}};
}  // namespace

std::optional<std::string> keyNameOf(SDL_Keycode key) {
  // These keycodes equal the characters' ASCII codes, so the cast alone gives the name: 97 becomes
  // "a".
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return std::string(1, static_cast<char>(key));
  // F1 to F12 have consecutive codes, so F11 lies 10 above F1 and becomes "f11".
  if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
  for (const auto& [code, name] : kNamed)
    if (code == key) return std::string(name);
  return std::nullopt;
}

// The "pad " prefix keeps these apart from keyboard names: button A is not the letter "a".
const char* padKeyNameOf(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "pad a";
    case SDL_CONTROLLER_BUTTON_B: return "pad b";
    case SDL_CONTROLLER_BUTTON_X: return "pad x";
    case SDL_CONTROLLER_BUTTON_Y: return "pad y";
    case SDL_CONTROLLER_BUTTON_BACK: return "pad back";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "pad guide";
    case SDL_CONTROLLER_BUTTON_START: return "pad start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "pad lb";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "pad rb";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "pad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "pad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "pad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "pad right";
    default: return nullptr;
  }
}

const char* padTriggerKeyOf(SDL_GameControllerAxis axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "pad lt";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "pad rt";
    default: return nullptr;
  }
}

}  // namespace eng
