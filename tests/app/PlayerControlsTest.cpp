// Keys and a gamepad (SDL's virtual joystick) reaching the shark through the window's binding, the
// player's control bindings and the InputControl bridge, as in a real window.
#include <SDL.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlInputBinding.h"
#include "engine/platform/sdl/SdlInputRig.h"
#include "shark/InputControl.h"
#include "shark/SharkTestWorld.h"

using namespace eng;

namespace {

// Feeds SDL events into the input binding and reads the result from the shark's own fields and
// heading. The fixture loads an open-water scene, spawns a shark and connects an InputControl to
// it and to two objects that play the on-screen controls. Key and mouse events go straight to the
// binding through send, while the virtual gamepad's events pass through SDL's queue and pumpPad.
// The tests step frames between sending an event and reading the shark, and compare headings with
// turned so that crossing 0 degrees does no harm.
float headingOf(const SharkController& shark) { return shark.transform().eulerAngles().y; }

// The signed change from one heading to another, in (-180, 180].
float turned(float from, float to) {
  // Adding 540 keeps the value given to fmod positive for headings from 0 to 360, and the 180
  // comes off again afterwards. From 350 to 10: 200 stays 200, giving 20. From 10 to 350: 880
  // wraps to 160, giving -20.
  float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
  // A half turn comes out of the formula as -180, for example from 0 to 180, and is reported as
  // 180 so that it has one value.
  return d == -180.f ? 180.f : d;
}

class PlayerControlsTest : public sharktest::SharkTestWorld {
 protected:
  void SetUp() override {
    binding = std::make_unique<SdlInputBinding>(*input, engine.log());
    load("open_water.json");
    shark = &spawnShark();
    GameObject& bridge = engine.createObject("Controls");
    upDown = &engine.createObject("UpDownControls");
    sprint = &engine.createObject("SprintButton");
    auto* control = bridge.addComponent<InputControl>();
    control->sharkControl = shark;
    control->upDownControls = upDown;
    control->sprintControl = sprint;
    frames(40);  // started, and settled into the idle loop
  }
  // May run twice for one test: the loops below call it themselves before gtest does, and
  // resetting an empty pointer does nothing.
  void TearDown() override { binding.reset(); }

  void send(const SDL_Event& e) { binding->handle(e); }
  void pumpPad() {
    // Values set on a virtual joystick take effect only at the next joystick update, which queues
    // the events that the loop then hands to the binding.
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) binding->handle(e);
  }
  // rfind from position 0 can match only at the very start of the name, so this is a prefix test.
  bool attacking() const { return shark->sharkAnim->currentStateName().rfind("Attack", 0) == 0; }

  std::unique_ptr<SdlInputBinding> binding;
  SharkController* shark = nullptr;
  GameObject* upDown = nullptr;
  GameObject* sprint = nullptr;
};

// One row of the key table. effect is asked while the key is still down, with the heading change
// since just before the press; a positive change is a turn to the right.
struct KeyCase {
  const char* what;
  SDL_Keycode key;
  std::function<bool(const SharkController&, float turnedDegrees)> effect;
};

TEST_F(PlayerControlsTest, EveryPlayKeyReachesItsEffectOnTheShark) {
  const std::vector<KeyCase> cases = {
      {"W swims forward", SDLK_w, [](const SharkController& s, float) { return s.forward > 1 && s.actualForward > 1; }},
      {"Up swims forward", SDLK_UP, [](const SharkController& s, float) { return s.forward > 1; }},
      {"S swims back", SDLK_s, [](const SharkController& s, float) { return s.forward < -1; }},
      {"Down swims back", SDLK_DOWN, [](const SharkController& s, float) { return s.forward < -1; }},
      {"A turns left", SDLK_a, [](const SharkController&, float d) { return d < -20; }},
      {"Left turns left", SDLK_LEFT, [](const SharkController&, float d) { return d < -20; }},
      {"D turns right", SDLK_d, [](const SharkController&, float d) { return d > 20; }},
      {"Right turns right", SDLK_RIGHT, [](const SharkController&, float d) { return d > 20; }},
      {"Q dives", SDLK_q, [](const SharkController& s, float) { return s.pitch > 0.9f; }},
      {"E climbs", SDLK_e, [](const SharkController& s, float) { return s.pitch < -0.9f; }},
      {"Shift sprints", SDLK_LSHIFT,
       [](const SharkController& s, float) { return s.isSprint && s.actualForward > 1.5f; }},
  };
  for (const KeyCase& c : cases) {
    // gtest has already run SetUp once. Running it again for each row gives that key a new binding
    // and a newly spawned shark, so motion from the last row cannot pass for this one's effect.
    SetUp();
    const float before = headingOf(*shark);
    send(sdlinput::key(c.key, true));
    frames(25);
    // The effect is read before the key is released, since the checks below expect sprint, yaw and
    // pitch to fall back once it is up.
    EXPECT_TRUE(c.effect(*shark, turned(before, headingOf(*shark)))) << c.what;
    send(sdlinput::key(c.key, false));
    frames(25);
    EXPECT_FALSE(shark->isSprint) << c.what << ": let go";
    EXPECT_NEAR(shark->yaw, 0, 1e-6) << c.what << ": let go";
    EXPECT_NEAR(shark->pitch, 0, 0.05) << c.what << ": let go";
    TearDown();
  }
}

TEST_F(PlayerControlsTest, SpaceBitesAndTheJawSnaps) {
  ASSERT_FALSE(attacking());
  send(sdlinput::key(SDLK_SPACE, true));
  frames(3);
  EXPECT_TRUE(attacking());
}

TEST_F(PlayerControlsTest, KeysDoOnlyWhatTheLevelLetsItsOnScreenControlsDo) {
  upDown->setActive(false);
  sprint->setActive(false);
  send(sdlinput::key(SDLK_q, true));
  send(sdlinput::key(SDLK_LSHIFT, true));
  frames(10);
  EXPECT_FLOAT_EQ(shark->pitch, 0) << "no dive where the level hides the up/down controls";
  EXPECT_FALSE(shark->isSprint) << "no sprint where the level hides the sprint control";
  // No new key event is sent: Q has been down since before the control came back, so the held
  // state has to count and not just the moment of pressing.
  upDown->setActive(true);
  frames(2);
  EXPECT_GT(shark->pitch, 0.9f) << "the held key dives once the control is back";
}

TEST_F(PlayerControlsTest, GamepadDrivesTheSharkThroughSdlsVirtualJoystick) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "controls pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  // The pad is attached after the binding was built, so the binding learns of it from the events
  // pumped here. Without this the count below would still be 0.
  pumpPad();
  ASSERT_EQ(binding->gamepads().count(), 1u);
  auto press = [&](SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(pad, b, down ? SDL_PRESSED : SDL_RELEASED);
    pumpPad();
  };

  // SDL's vertical stick axis is negative upwards, so the lowest value is the stick pushed fully
  // forward.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  pumpPad();
  frames(3);
  EXPECT_GT(shark->forward, 1) << "left stick forward";
  // The stick is centred vertically before it goes right, so the turn is measured without forward
  // input.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pumpPad();
  const float before = headingOf(*shark);
  frames(25);
  EXPECT_GT(turned(before, headingOf(*shark)), 20) << "left stick right";
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  pumpPad();

  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  frames(3);
  EXPECT_GT(shark->pitch, 0.9f) << "left shoulder dives";
  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  frames(3);
  EXPECT_LT(shark->pitch, -0.9f) << "right shoulder climbs";
  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);

  press(SDL_CONTROLLER_BUTTON_A, true);
  frames(3);
  EXPECT_TRUE(shark->isSprint) << "A sprints";
  press(SDL_CONTROLLER_BUTTON_A, false);
  // A raw trigger axis runs from -32768 to 32767, so unlike a stick it is half pulled at 0, not at
  // rest.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pumpPad();
  frames(3);
  EXPECT_TRUE(shark->isSprint) << "the right trigger sprints";
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);  // the trigger at rest
  pumpPad();
  frames(30);  // the sprint is over and any attack of the earlier frames has played out
  EXPECT_FALSE(shark->isSprint);

  ASSERT_FALSE(attacking());
  press(SDL_CONTROLLER_BUTTON_X, true);
  frames(3);
  EXPECT_TRUE(attacking()) << "X bites";

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  // Pumped once more after the detach so that the binding hears of the removal while it still
  // exists.
  pumpPad();
}

// The same keys turn the shark by the same angle whatever the frame rate.
TEST_F(PlayerControlsTest, TurningByKeyIsTheSameAt30And60And144FramesASecond) {
  std::vector<float> angles;
  for (double fps : {30.0, 60.0, 144.0}) {
    SetUp();
    const float before = headingOf(*shark);
    send(sdlinput::key(SDLK_d, true));
    // The small margin absorbs rounding in the summed steps. Without it a sum just short of 1.0
    // could add one more frame and turn the shark further at that rate.
    for (double t = 0; t < 1.0 - 1e-9; t += 1 / fps) engine.frame(1 / fps);
    send(sdlinput::key(SDLK_d, false));
    // Half a second without the key lets the turn die out, so the angle includes whatever motion
    // follows the release.
    for (double t = 0; t < 0.5 - 1e-9; t += 1 / fps) engine.frame(1 / fps);
    angles.push_back(turned(before, headingOf(*shark)));
    TearDown();
  }
  // Guards the comparisons below, which three sharks that never turned would also pass.
  EXPECT_GT(angles[1], 60) << "a second of turn key is a good part of a turn";
  EXPECT_NEAR(angles[0], angles[1], 4);
  EXPECT_NEAR(angles[2], angles[1], 4);
}

// Follows yaw through one press: about halfway after 0.08 s, full at 0.16 s, and back to zero
// within 0.1 s of release.
TEST_F(PlayerControlsTest, ATurnKeyEasesInAndStopsSoonAfterRelease) {
  send(sdlinput::key(SDLK_d, true));
  frames(4);  // 0.08 s
  EXPECT_GT(shark->yaw, 0.3f);
  EXPECT_LT(shark->yaw, 0.7f) << "still easing in";
  frames(4);  // 0.16 s
  EXPECT_FLOAT_EQ(shark->yaw, 1);
  send(sdlinput::key(SDLK_d, false));
  frames(5);  // 0.1 s
  EXPECT_NEAR(shark->yaw, 0, 1e-5);
  const float stopped = headingOf(*shark);
  frames(10);
  EXPECT_NEAR(turned(stopped, headingOf(*shark)), 0, 0.5f) << "no coasting after release";
}

TEST_F(PlayerControlsTest, AHundredPixelMouseDragTurnsAboutThirtyDegrees) {
  send(sdlinput::mouseButton(400, 300, true));
  frames(1);
  const float before = headingOf(*shark);
  // Ten relative steps of 10 pixels make the 100, while the absolute position ends at 491. All of
  // them arrive between two frames, so they have to add up: 30 degrees is about 0.3 for each
  // pixel.
  for (int i = 0; i < 10; ++i) send(sdlinput::mouseMove(401 + i * 10, 300, 10, 0));
  frames(30);
  send(sdlinput::mouseButton(500, 300, false));
  frames(30);
  EXPECT_NEAR(turned(before, headingOf(*shark)), 30, 6);
}

}  // namespace
