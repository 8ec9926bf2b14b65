#include <cmath>

#include "SdlInputRig.h"
#include "engine/platform/sdl/StickShaping.h"

using namespace eng;
using namespace sdlinput;

namespace {

TEST(SdlGamepadTest, SticksHaveARadialDeadZoneAndKeepTheirDirection) {
  struct Case {
    Vec2 raw;
    Vec2 shaped;
  };
  const float d = kStickDeadZone;
  const std::vector<Case> cases = {
      {{0, 0}, {0, 0}},
      {{d, 0}, {0, 0}},           // the edge of the dead zone is still centred
      {{0.14f, -0.14f}, {0, 0}},  // inside it diagonally (length 0.198)
      {{0.6f, 0}, {0.5f, 0}},     // the rest of the travel is rescaled
      {{0, -1}, {0, -1}},
      {{1, 1}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // a square gate's corner stays on the unit circle
      {{0.36f, 0.48f}, {0.3f, 0.4f}},                // length 0.6 becomes 0.5, direction kept
  };
  for (const auto& c : cases) {
    Vec2 got = shapeStick(c.raw);
    EXPECT_NEAR(got.x, c.shaped.x, 1e-5) << c.raw.x << ", " << c.raw.y;
    EXPECT_NEAR(got.y, c.shaped.y, 1e-5) << c.raw.x << ", " << c.raw.y;
  }
  EXPECT_EQ(axisUnit(-32768), -1.0f);
  EXPECT_EQ(axisUnit(32767), 1.0f);
}

// A gamepad made up inside SDL: it is plugged in, moved, rumbled and pulled out like a real one.
struct VirtualPad {
  int index = -1;
  SDL_Joystick* joystick = nullptr;
  static inline int rumbles = 0;

  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.Rumble = [](void*, Uint16 low, Uint16 high) {
      if (low > 0 && high > 0) ++rumbles;
      return 0;
    };
    index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
  }
  ~VirtualPad() {
    if (joystick) SDL_JoystickClose(joystick);
  }
  void unplug() {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
  }
};

void pump(Rig& rig) {
  SDL_JoystickUpdate();
  SDL_Event e;
  while (SDL_PollEvent(&e)) rig.binding->handle(e);
  rig.frame();
}

TEST(SdlGamepadTest, HotPlugDrivesTheAxesRumblesAndLetsGoWhenPulledOut) {
  Rig rig;  // the binding starts SDL's controller support
  ASSERT_EQ(rig.binding->gamepads().count(), 0u);
  rig.input.setRumbleMotor(&rig.binding->gamepads());
  EXPECT_FALSE(rig.input.rumble(0.5f, 100)) << "nothing to rumble";

  VirtualPad pad;
  ASSERT_GE(pad.index, 0) << SDL_GetError();
  pump(rig);
  ASSERT_EQ(rig.binding->gamepads().count(), 1u);
  EXPECT_TRUE(rig.engine.log().contains("Gamepad connected: test pad"));

  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  pump(rig);
  EXPECT_FLOAT_EQ(rig.input.axis("Vertical"), 1.0f);
  EXPECT_TRUE(rig.input.key("pad a"));

  EXPECT_TRUE(rig.input.rumble(0.5f, 200)) << "through the input, as the game asks for it";
  EXPECT_GT(VirtualPad::rumbles, 0);
  EXPECT_FALSE(rig.input.rumble(0.5f, 0));
  EXPECT_FALSE(rig.input.rumble(0, 200));

  pad.unplug();
  pump(rig);
  EXPECT_EQ(rig.binding->gamepads().count(), 0u);
  EXPECT_FLOAT_EQ(rig.input.axis("Vertical"), 0.0f);
  EXPECT_FALSE(rig.input.key("pad a"));
}

}  // namespace
