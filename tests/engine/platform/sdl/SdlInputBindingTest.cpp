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
const std::vector<std::string> kKeys = {"w",          "a",           "s",        "d",      "q",      "e",      "c",
                                        "up",         "down",        "left",     "right",  "space",  "return", "escape",
                                        "left shift", "right shift", "f11",      "pad a",  "pad b",  "pad x",  "pad y",
                                        "pad back",   "pad start",   "pad lb",   "pad rb", "pad lt", "pad rt", "pad up",
                                        "pad down",   "pad left",    "pad right"};

constexpr auto E = AxisSource::Engine;

std::vector<AxisValue> stick(float x, float y) { return {{E, "Horizontal", x}, {E, "Vertical", y}}; }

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

// Keys are only translated: what they do is the game's own binding table.
TEST(SdlInputBindingTest, KeysArePassedByNameAndDriveNoAxis) {
  runCases({
      {"W, A and Q are keys, not axes, and hold no pointer",
       {{{key(SDLK_w, true), key(SDLK_a, true), key(SDLK_q, true)}, {}, {"w", "a", "q"}, {}},
        {{key(SDLK_w, false)}, {}, {"a", "q"}, {}}}},
      {"Shift, Space, C and Esc are named keys",
       {{{key(SDLK_LSHIFT, true), key(SDLK_SPACE, true), key(SDLK_c, true), key(SDLK_ESCAPE, true)},
         {},
         {"left shift", "space", "c", "escape"}}}},
      {"an auto-repeat after the release presses nothing",
       {{{key(SDLK_d, true), key(SDLK_d, false), key(SDLK_d, true, true)}, {}, {}, {}}}},
      {"F11 is fed by name; keys without a name are left out",
       {{{key(SDLK_F11, true), key(SDLK_KP_5, true), key(SDLK_PRINTSCREEN, true)}, {}, {"f11"}}}},
      {"the phone's back button is escape", {{{key(SDLK_AC_BACK, true)}, {}, {"escape"}}}},
  });
}

TEST(SdlInputBindingTest, MouseIsThePointerAndItsMotion) {
  runCases({
      {"press, drag, hold still, release: motion only in the frame it happened",
       {{{mouseButton(100, 100, true)}, {}, {}, {0}, Vec2{100, 100}},
        {{mouseMove(150, 80, 50, -20)}, {{E, "Mouse X", 5}, {E, "Mouse Y", 2}}, {}, {0}, Vec2{150, 80}},
        {{}, {}, {}, {0}, Vec2{150, 80}},
        {{mouseButton(150, 80, false)}, {}, {}, {}, Vec2{150, 80}}}},
      {"right and middle buttons are pointer buttons 1 and 2, not the primary",
       {{{mouseButton(5, 5, true, SDL_BUTTON_RIGHT), mouseButton(5, 5, true, SDL_BUTTON_MIDDLE)}, {}, {}, {1, 2}},
        {{mouseButton(5, 5, false, SDL_BUTTON_RIGHT)}, {}, {}, {2}}}},
      {"wheel notches scroll for one frame; a flipped wheel counts the other way",
       {{{wheel(2)}, {{E, "Mouse ScrollWheel", 0.2f}}},
        {{}, {}},
        {{wheel(1, true)}, {{E, "Mouse ScrollWheel", -0.1f}}}}},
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
      {"left stick: the engine's axes with up as +, nothing inside the dead zone",
       {{{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -1)}, stick(0, 1)},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0), padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.6f)}, stick(0.5f, 0)},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.15f)}, {}}}},
      {"right stick orbits the camera by a level that reads every frame",
       {{{padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 1)}, {{E, "Mouse X", 0.1f}}},
        {{}, {{E, "Mouse X", 0.1f}}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0), padAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 1)},
         {{E, "Mouse Y", -0.1f}}}}},
      {"buttons are pad keys; a trigger presses past half travel and lets go below its release point",
       {{{padButton(pad, SDL_CONTROLLER_BUTTON_A, true)}, {}, {"pad a"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
          padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f)},
         {},
         {"pad a", "pad rb", "pad rt"}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f)}, {}, {"pad a", "pad rb", "pad rt"}},
        {{padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.2f)}, {}, {"pad a", "pad rb"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true), padButton(pad, SDL_CONTROLLER_BUTTON_START, true),
          padButton(pad, SDL_CONTROLLER_BUTTON_BACK, true), padButton(pad, SDL_CONTROLLER_BUTTON_X, true),
          padButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true), padAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)},
         {},
         {"pad a", "pad rb", "pad up", "pad start", "pad back", "pad x", "pad lb", "pad lt"}}}},
      {"two pads pressing the same button keep it down until both let go",
       {{{padButton(pad, SDL_CONTROLLER_BUTTON_A, true), padButton(pad + 1, SDL_CONTROLLER_BUTTON_A, true)},
         {},
         {"pad a"}},
        {{padButton(pad, SDL_CONTROLLER_BUTTON_A, false)}, {}, {"pad a"}},
        {{padButton(pad + 1, SDL_CONTROLLER_BUTTON_A, false)}, {}, {}}}},
      {"pulling a pad out lets go of everything it held, and of nothing else",
       {{{padButton(pad, SDL_CONTROLLER_BUTTON_A, true), padAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1), key(SDLK_w, true)},
         stick(1, 0),
         {"pad a", "w"}},
        {{padRemoved(pad)}, {}, {"w"}}}},
  });
}

TEST(SdlInputBindingTest, FocusLossLetsGoOfEverything) {
  runCases({
      {"held keys, the mouse and a stick are all let go; fresh presses work after",
       {{{key(SDLK_w, true), mouseButton(0, 0, true), padButton(1, SDL_CONTROLLER_BUTTON_A, true),
          padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 1)},
         stick(1, 0),
         {"w", "pad a"},
         {0}},
        {{window(SDL_WINDOWEVENT_FOCUS_LOST)}, {}, {}, {}},
        {{key(SDLK_w, false), mouseButton(0, 0, false)}, {}, {}, {}},
        {{key(SDLK_a, true)}, {}, {"a"}, {}}}},
      {"minimising lets go as well", {{{key(SDLK_e, true)}, {}, {"e"}}, {{window(SDL_WINDOWEVENT_MINIMIZED)}, {}, {}}}},
  });
}

// Records what the UI would see.
struct UiRecorder final : UiPointerSink {
  std::vector<std::pair<char, Vec2>> seen;
  void pointerDown(Vec2 p) override { seen.push_back({'d', p}); }
  void pointerMove(Vec2 p) override { seen.push_back({'m', p}); }
  void pointerUp(Vec2 p) override { seen.push_back({'u', p}); }
};

TEST(SdlInputBindingTest, OnlyTheMouseAndTheFirstFingerReachTheUiAndATouchIsNoted) {
  Rig rig;
  UiRecorder ui;
  rig.binding->setUiPointer(&ui);
  rig.binding->handle(key(SDLK_a, true));
  rig.binding->handle(mouseButton(10, 20, true));
  rig.binding->handle(mouseButton(10, 20, false));
  rig.frame();
  EXPECT_FALSE(rig.input.touchSeen()) << "a mouse is no touch";
  rig.binding->handle(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
  rig.binding->handle(finger(SDL_FINGERUP, 4, 0.5f, 0.5f));
  rig.frame();
  EXPECT_TRUE(rig.input.touchSeen());
  const std::vector<std::pair<char, Vec2>> expected = {
      {'d', {10, 20}}, {'u', {10, 20}}, {'d', {640, 360}}, {'u', {640, 360}}};
  EXPECT_EQ(ui.seen, expected);
}

TEST(SdlInputBindingTest, PointMappingScalesWhatInputAndTheUiSee) {
  Rig rig;
  UiRecorder ui;
  rig.binding->setUiPointer(&ui);
  rig.binding->setPointMapping([](Vec2 p) { return p * 2.0f; });
  rig.binding->handle(mouseButton(100, 50, true));
  rig.binding->handle(mouseMove(150, 50, 50, 0));
  rig.frame();
  EXPECT_EQ(rig.input.pointerPosition(), Vec2(300, 100));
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
    EXPECT_TRUE(rig.input.key("w"));
    EXPECT_TRUE(rig.input.key("d"));
    EXPECT_FLOAT_EQ(rig.input.axis("Mouse X"), 3.0f);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
