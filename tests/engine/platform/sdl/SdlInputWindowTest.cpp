// The input binding behind a real SDL window: events go through the window's own pump, as in play.
#include <SDL.h>

#include "SdlInputRig.h"
#include "engine/platform/sdl/SdlWindow.h"

using namespace eng;
using namespace sdlinput;

namespace {

TEST(SdlInputWindowTest, KeyboardMouseAndGamepadThroughTheWindowPump) {
  Rig rig;
  WindowSettings settings;
  settings.hidden = true;
  settings.paceFrames = false;
  settings.videoDriver = "offscreen";
  std::string error;
  auto window = SdlWindow::open(rig.engine, settings, error);
  if (!window) GTEST_SKIP() << "no window here: " << error;
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the hidden window never has focus
  window->addSink(*rig.binding);

  auto push = [&](SDL_Event e) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = window->id();
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) e.button.windowID = window->id();
    if (e.type == SDL_MOUSEMOTION) e.motion.windowID = window->id();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  auto frame = [&] {
    window->pumpEvents();
    rig.frame();
  };

  push(key(SDLK_w, true));
  push(key(SDLK_a, true));
  frame();
  EXPECT_TRUE(rig.input.key("w"));
  EXPECT_TRUE(rig.input.key("a"));
  EXPECT_FALSE(rig.input.pointerHeld());

  push(key(SDLK_w, false));
  push(key(SDLK_a, false));
  push(mouseButton(200, 200, true));
  push(mouseMove(250, 200, 50, 0));
  frame();
  EXPECT_FALSE(rig.input.key("w"));
  EXPECT_FLOAT_EQ(rig.input.axis("Mouse X"), 5.0f);
  EXPECT_TRUE(rig.input.pointerHeld());
  push(mouseButton(250, 200, false));
  frame();
  EXPECT_FALSE(rig.input.pointerHeld());

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "window test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  frame();  // plugged in
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  frame();
  EXPECT_FLOAT_EQ(rig.input.axis("Horizontal"), 1.0f);
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  frame();
  EXPECT_FLOAT_EQ(rig.input.axis("Horizontal"), 0.0f);
  window->removeSink(*rig.binding);
}

}  // namespace
