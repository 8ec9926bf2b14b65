#include <string>
#include <utility>
#include <vector>

#include "SdlInputRig.h"

using namespace eng;
using namespace sdlinput;

namespace {

struct AxisValue {
  AxisSource source;
  const char* name;
  float value;
};

// What Input shows after the frame that follows the events. Axes not listed must read 0, keys not
// listed must be up, buttons not listed must be up.
struct Step {
  Step(std::vector<SDL_Event> e, std::vector<AxisValue> a = {}, std::vector<std::string> k = {},
       std::vector<int> b = {}, std::optional<Vec2> at = std::nullopt)
      : events(std::move(e)), axes(std::move(a)), keys(std::move(k)), buttons(std::move(b)), pointerAt(at) {}
  std::vector<SDL_Event> events;
  std::vector<AxisValue> axes;
  std::vector<std::string> keys;
  std::vector<int> buttons;
  std::optional<Vec2> pointerAt;
};

const std::vector<std::pair<AxisSource, const char*>> kAxes = {
    {AxisSource::Engine, "Horizontal"},
    {AxisSource::Engine, "Vertical"},
    {AxisSource::Engine, "Mouse X"},
    {AxisSource::Engine, "Mouse Y"},
    {AxisSource::Engine, "Mouse ScrollWheel"},
    {AxisSource::Touch, "Horizontal"},
    {AxisSource::Touch, "Vertical"},
    {AxisSource::Touch, "Mouse X"},
    {AxisSource::Touch, "Mouse Y"},
    {AxisSource::Joystick, "Horizontal"},
    {AxisSource::Joystick, "Vertical"},
    {AxisSource::Joystick, "Mouse X"},
    {AxisSource::Joystick, "Mouse Y"},
};
const std::vector<std::string> kKeys = {"w",      "a",      "s",          "d",           "q",     "e",
                                        "c",      "up",     "down",       "left",        "right", "space",
                                        "return", "escape", "left shift", "right shift", "f11"};

constexpr auto E = AxisSource::Engine;
constexpr auto T = AxisSource::Touch;
constexpr auto J = AxisSource::Joystick;

std::vector<AxisValue> forward(float v) { return {{E, "Vertical", v}, {T, "Vertical", v}}; }
std::vector<AxisValue> turn(float v) {
  return {{E, "Horizontal", v}, {T, "Horizontal", v}, {T, "Mouse X", v}, {J, "Mouse X", v}};
}
std::vector<AxisValue> join(std::vector<AxisValue> a, const std::vector<AxisValue>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void check(Rig& rig, const Step& step, const std::string& where) {
  for (const auto& [source, name] : kAxes) {
    float want = 0;
    for (const auto& a : step.axes)
      if (a.source == source && std::string(a.name) == name) want = a.value;
    EXPECT_NEAR(rig.input.axis(source, name), want, 1e-4) << where << ": " << axisSourceName(source) << " " << name;
  }
  for (const auto& k : kKeys) {
    bool want = std::find(step.keys.begin(), step.keys.end(), k) != step.keys.end();
    EXPECT_EQ(rig.input.key(k), want) << where << ": key " << k;
  }
  for (int b = 0; b < 3; ++b) {
    bool want = std::find(step.buttons.begin(), step.buttons.end(), b) != step.buttons.end();
    EXPECT_EQ(rig.input.mouseButton(b), want) << where << ": pointer button " << b;
  }
  if (step.pointerAt) {
    EXPECT_NEAR(rig.input.pointerPosition().x, step.pointerAt->x, 1e-3) << where;
    EXPECT_NEAR(rig.input.pointerPosition().y, step.pointerAt->y, 1e-3) << where;
  }
}

struct Case {
  const char* what;
  std::vector<Step> steps;
};

void runCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    Rig rig;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      for (const auto& e : c.steps[i].events) rig.binding->handle(e);
      rig.frame();
      check(rig, c.steps[i], std::string(c.what) + ", step " + std::to_string(i + 1));
    }
    EXPECT_EQ(rig.errors(), 0u) << c.what << ": the binding fed a name Input does not know";
  }
}

TEST(SdlInputBindingTest, KeyboardDrivesTheShark) {
  runCases({
      {"W drives forward on the touch and engine axes, no pointer",
       {{{key(SDLK_w, true)}, forward(1), {"w"}}, {{key(SDLK_w, false)}, {}, {}}}},
      {"W with Up is still one forward; S against it cancels",
       {{{key(SDLK_w, true), key(SDLK_UP, true)}, forward(1), {"w", "up"}},
        {{key(SDLK_w, false)}, forward(1), {"up"}},
        {{key(SDLK_s, true)}, forward(0), {"up", "s"}},
        {{key(SDLK_UP, false)}, forward(-1), {"s"}}}},
      {"A turns left and holds the pointer for steering; letting go releases it",
       {{{key(SDLK_a, true)}, turn(-1), {"a"}, {0}}, {{key(SDLK_a, false)}, {}, {}, {}}}},
      {"Right arrow turns right", {{{key(SDLK_RIGHT, true)}, turn(1), {"right"}, {0}}}},
      {"A and D together cancel and do not hold the pointer",
       {{{key(SDLK_a, true), key(SDLK_d, true)}, turn(0), {"a", "d"}, {}}}},
      {"Q and E hold the pointer so their pitch does not fade; Shift, Space, C and Esc do not",
       {{{key(SDLK_q, true)}, {}, {"q"}, {0}},
        {{key(SDLK_q, false), key(SDLK_e, true)}, {}, {"e"}, {0}},
        {{key(SDLK_e, false), key(SDLK_LSHIFT, true), key(SDLK_SPACE, true), key(SDLK_c, true), key(SDLK_ESCAPE, true)},
         {},
         {"left shift", "space", "c", "escape"},
         {}}}},
      {"an auto-repeat after the release presses nothing",
       {{{key(SDLK_d, true), key(SDLK_d, false), key(SDLK_d, true, true)}, {}, {}, {}}}},
      {"F11 is fed by name; keys without a name are left out",
       {{{key(SDLK_F11, true), key(SDLK_KP_5, true), key(SDLK_PRINTSCREEN, true)}, {}, {"f11"}}}},
      {"the phone's back button is escape", {{{key(SDLK_AC_BACK, true)}, {}, {"escape"}}}},
  });
}

TEST(SdlInputBindingTest, MouseHoldsAndDragsToTurn) {
  runCases({
      {"press, drag, hold still, drag past the limit, release",
       {{{mouseButton(100, 100, true)}, {}, {}, {0}, Vec2{100, 100}},
        {{mouseMove(150, 80, 50, -20)},
         {{E, "Mouse X", 5}, {E, "Mouse Y", 2}, {J, "Mouse X", 0.5f}, {J, "Mouse Y", 0.2f}},
         {},
         {0},
         Vec2{150, 80}},
        {{}, {{J, "Mouse X", 0.5f}, {J, "Mouse Y", 0.2f}}, {}, {0}, Vec2{150, 80}},
        {{mouseMove(400, 80, 250, 0)}, {{E, "Mouse X", 25}, {J, "Mouse X", 1}, {J, "Mouse Y", 0.2f}}, {}, {0}},
        {{mouseButton(400, 80, false)}, {}, {}, {}, Vec2{400, 80}}}},
      {"moving without a press turns nothing on the joystick",
       {{{mouseMove(300, 300, 10, 10)}, {{E, "Mouse X", 1}, {E, "Mouse Y", -1}}, {}, {}, Vec2{300, 300}}}},
      {"right and middle buttons are pointer buttons 1 and 2, not the primary",
       {{{mouseButton(5, 5, true, SDL_BUTTON_RIGHT), mouseButton(5, 5, true, SDL_BUTTON_MIDDLE)}, {}, {}, {1, 2}},
        {{mouseButton(5, 5, false, SDL_BUTTON_RIGHT)}, {}, {}, {2}}}},
      {"wheel notches scroll for one frame; a flipped wheel counts the other way",
       {{{wheel(2)}, {{E, "Mouse ScrollWheel", 0.2f}}},
        {{}, {}},
        {{wheel(1, true)}, {{E, "Mouse ScrollWheel", -0.1f}}}}},
      {"steering with A while the mouse drags adds both, clamped",
       {{{mouseButton(0, 0, true), mouseMove(50, 0, 50, 0), key(SDLK_d, true)},
         join({{E, "Mouse X", 5}, {E, "Horizontal", 1}, {T, "Horizontal", 1}, {T, "Mouse X", 1}}, {{J, "Mouse X", 1}}),
         {"d"},
         {0}},
        {{key(SDLK_d, false), key(SDLK_a, true)},
         {{E, "Horizontal", -1}, {T, "Horizontal", -1}, {T, "Mouse X", -1}, {J, "Mouse X", -0.5f}},
         {"a"},
         {0}}}},
  });
}

TEST(SdlInputBindingTest, FirstFingerIsThePointer) {
  runCases({
      {"the first finger holds and moves the pointer; others and mouse echoes of touch are ignored",
       {{{mouseButton(9, 9, true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f)},
         {},
         {},
         {0},
         Vec2{640, 180}},
        {{finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), mouseMove(1, 1, 500, 500, SDL_TOUCH_MOUSEID)},
         {},
         {},
         {0},
         Vec2{640, 180}},
        {{finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f)}, {}, {}, {0}, Vec2{320, 360}},
        {{finger(SDL_FINGERUP, 2, 0.9f, 0.9f)}, {}, {}, {0}, Vec2{320, 360}},
        {{finger(SDL_FINGERUP, 1, 0.25f, 0.5f)}, {}, {}, {}}}},
      {"finger positions follow the window size",
       {{{window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500), finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
         {},
         {},
         {0},
         Vec2{500, 250}}}},
  });
}

TEST(SdlInputBindingTest, GamepadSticksButtonsAndTriggers) {
  constexpr SDL_JoystickID pad = 3;
  runCases({
      {"left stick: forward, then a turn that holds the pointer, then back inside the dead zone",
       {{{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -1)}, forward(1)},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0), padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.6f)},
         turn(0.5f),
         {},
         {0}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.15f)}, {}, {}, {}}}},
      {"a slight turn past the dead zone feeds the axes without steering",
       {{{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.24f)}, turn(0.05f), {}, {}}}},
      {"right stick orbits the camera by a level that reads every frame",
       {{{padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 1)}, {{E, "Mouse X", 0.1f}}},
        {{}, {{E, "Mouse X", 0.1f}}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0), padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 1)},
         {{E, "Mouse Y", -0.1f}}}}},
      {"buttons stand for keys; shoulder and trigger share sprint; the trigger lets go below its release point",
       {{{padButton(pad, SDL_CONTROLLER_BUTTON_A, true)}, {}, {"space"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
          padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f)},
         {},
         {"space", "left shift"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false)}, {}, {"space", "left shift"}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f)}, {}, {"space", "left shift"}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.2f)}, {}, {"space"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true), padButton(pad, SDL_CONTROLLER_BUTTON_START, true),
          padButton(pad, SDL_CONTROLLER_BUTTON_BACK, true), padButton(pad, SDL_CONTROLLER_BUTTON_B, true)},
         {},
         {"space", "e", "escape", "c", "return"},
         {0}}}},
      {"a key held by the keyboard and a pad stays down until both let go",
       {{{key(SDLK_SPACE, true), padButton(pad, SDL_CONTROLLER_BUTTON_A, true)}, {}, {"space"}},
        {{key(SDLK_SPACE, false)}, {}, {"space"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_A, false)}, {}, {}}}},
      {"pulling a pad out lets go of everything it held, and of nothing else",
       {{{padButton(pad, SDL_CONTROLLER_BUTTON_A, true), padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1), key(SDLK_w, true)},
         join(turn(1), forward(1)),
         {"space", "w"},
         {0}},
        {{padRemoved(pad)}, forward(1), {"w"}, {}}}},
  });
}

TEST(SdlInputBindingTest, FocusLossLetsGoOfEverything) {
  runCases({
      {"held keys, a drag and a stick are all let go; fresh presses work after",
       {{{key(SDLK_w, true), key(SDLK_a, true), mouseButton(0, 0, true), padButton(1, SDL_CONTROLLER_BUTTON_A, true)},
         join(forward(1), turn(-1)),
         {"w", "a", "space"},
         {0}},
        {{window(SDL_WINDOWEVENT_FOCUS_LOST)}, {}, {}, {}},
        {{key(SDLK_w, false), key(SDLK_a, false), mouseButton(0, 0, false)}, {}, {}, {}},
        {{key(SDLK_a, true)}, turn(-1), {"a"}, {0}}}},
      {"minimising lets go as well",
       {{{key(SDLK_e, true)}, {}, {"e"}, {0}}, {{window(SDL_WINDOWEVENT_MINIMIZED)}, {}, {}, {}}}},
  });
}

// Records what the UI would see.
struct UiRecorder final : UiPointerSink {
  std::vector<std::pair<char, Vec2>> seen;
  void pointerDown(Vec2 p) override { seen.push_back({'d', p}); }
  void pointerMove(Vec2 p) override { seen.push_back({'m', p}); }
  void pointerUp(Vec2 p) override { seen.push_back({'u', p}); }
};

TEST(SdlInputBindingTest, SteerHoldIsNeverAUiClick) {
  Rig rig;
  UiRecorder ui;
  rig.binding->setUiPointer(&ui);

  rig.binding->handle(key(SDLK_a, true));
  rig.frame();
  EXPECT_TRUE(rig.input.pointerDown()) << "steering holds button 0 for the shark";
  EXPECT_TRUE(rig.binding->steeringHoldsPointer());

  // A real click while steering reaches the UI; Input's button 0 stays held throughout.
  rig.binding->handle(mouseButton(10, 20, true));
  rig.frame();
  EXPECT_FALSE(rig.binding->steeringHoldsPointer());
  rig.binding->handle(mouseButton(10, 20, false));
  rig.frame();
  EXPECT_TRUE(rig.input.pointerHeld());
  EXPECT_TRUE(rig.binding->steeringHoldsPointer());

  rig.binding->handle(key(SDLK_a, false));
  rig.frame();
  EXPECT_TRUE(rig.input.pointerUp());
  EXPECT_FALSE(rig.binding->steeringHoldsPointer());

  rig.binding->handle(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
  rig.binding->handle(finger(SDL_FINGERUP, 4, 0.5f, 0.5f));
  const std::vector<std::pair<char, Vec2>> expected = {
      {'d', {10, 20}}, {'u', {10, 20}}, {'d', {640, 360}}, {'u', {640, 360}}};
  EXPECT_EQ(ui.seen, expected) << "the A press and release must not reach the UI";
}

TEST(SdlInputBindingTest, PointMappingScalesWhatInputAndTheUiSeeButNotTheDrag) {
  Rig rig;
  UiRecorder ui;
  rig.binding->setUiPointer(&ui);
  rig.binding->setPointMapping([](Vec2 p) { return p * 2.0f; });
  rig.binding->handle(mouseButton(100, 50, true));
  rig.binding->handle(mouseMove(150, 50, 50, 0));
  rig.frame();
  EXPECT_EQ(rig.input.pointerPosition(), Vec2(300, 100));
  EXPECT_NEAR(rig.input.joystickAxis("Mouse X"), 0.5f, 1e-5);
  ASSERT_EQ(ui.seen.size(), 2u);
  EXPECT_EQ(ui.seen[0].second, Vec2(200, 100));
}

}  // namespace

namespace {

// The window hands over what SDL's own queue delivers; events must come through it unchanged.
TEST(SdlInputBindingTest, EventsPushedThroughSdlsQueueReachInput) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    Rig rig;
    std::vector<SDL_Event> pushed = {key(SDLK_w, true), key(SDLK_d, true), mouseMove(640, 360, 30, 0)};
    for (auto& e : pushed) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) rig.binding->handle(e);
    rig.frame();
    EXPECT_FLOAT_EQ(rig.input.touchAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.joystickAxis("Mouse X"), 1.0f);
    EXPECT_TRUE(rig.input.pointerHeld());
    EXPECT_FLOAT_EQ(rig.input.axis("Mouse X"), 3.0f);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
