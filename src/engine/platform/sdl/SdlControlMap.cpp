/*
 * Gamepad buttons and triggers are translated into keyboard key names, with nullptr for the rest.
 * Names can repeat: A and the left trigger both give "space", so one of them going up does not
 * mean that the key is free.
 */
#include "engine/platform/sdl/SdlControlMap.h"

namespace eng {

const char* keyForButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "space";
    case SDL_CONTROLLER_BUTTON_B:
      return "return";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "c";
    case SDL_CONTROLLER_BUTTON_START:
      return "escape";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "left shift";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "e";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "q";
    default:
      return nullptr;
  }
}

const char* keyForTrigger(SDL_GameControllerAxis axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "space";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "left shift";
    default:
      return nullptr;
  }
}

}  // namespace eng
