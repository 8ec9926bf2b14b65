/*
 * Feeds keys, pointer and axes through InputFeed and checks what game code reads through Input.
 * Fed events wait until the next frame begins, so each test feeds, calls frame and then reads.
 * Edges such as keyDown and motion last for that one frame, while held keys and set axes stay
 * until changed or let go. Bad names and values are refused with a logged error, which the tests
 * count from the captured log.
 */
#include <cmath>
#include <functional>

#include "InputFixture.h"
#include "engine/input/KeyNames.h"

using namespace eng;
using inputtest::InputFixture;

namespace {

struct InputTest : InputFixture {};

struct KeyFrame {
  std::vector<std::function<void(InputFeed&)>> before;  // fed between the previous frame and this one
  // Expected answers of key, keyDown and keyUp after the frame, in that order.
  bool held, down, up;
};

auto press = [](InputFeed& f) { f.pressKey("c"); };
auto release = [](InputFeed& f) { f.releaseKey("c"); };

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  struct Case {
    const char* what;
    std::vector<KeyFrame> frames;
  };
  // Both edges can be true in one frame. A tap between frames leaves the key up yet reports down
  // and up, so a quick press isn't lost; release then press reports both with the key held.
  const std::vector<Case> cases = {
      {"press, hold, release",
       {{{press}, true, true, false},
        {{}, true, false, false},
        {{release}, false, false, true},
        {{}, false, false, false}}},
      {"tap between two frames", {{{press, release}, false, true, true}, {{}, false, false, false}}},
      {"let go and press again between two frames",
       {{{press}, true, true, false}, {{release, press}, true, true, true}, {{}, true, false, false}}},
      {"repeated press while held is no new press", {{{press}, true, true, false}, {{press}, true, false, false}}},
      {"release of a key not held", {{{release}, false, false, false}}},
  };
  for (const auto& c : cases) {
    // Clears what the last case left held. The frame after it uses up the release edge, which
    // would otherwise show in the new case's first frame.
    feed.releaseAll();
    frame();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      for (const auto& op : c.frames[i].before) op(feed);
      frame();
      EXPECT_EQ(input.key("c"), c.frames[i].held) << c.what << ", frame " << i;
      EXPECT_EQ(input.keyDown("c"), c.frames[i].down) << c.what << ", frame " << i;
      EXPECT_EQ(input.keyUp("c"), c.frames[i].up) << c.what << ", frame " << i;
    }
  }
  EXPECT_FALSE(input.key("space"));
  EXPECT_EQ(errors(), 0u);
}

// Reads the input in update and in lateUpdate and feeds new input in between, as a pilot would.
struct Reader : Component {
  static constexpr const char* kTypeName = "Reader";
  Input* input = nullptr;
  std::vector<std::string> seen;
  // Run in update after the note is taken, so lateUpdate of the same frame shows whether fed input
  // leaks in early.
  std::function<void()> feedInUpdate;

  void update() override {
    note("update");
    if (feedInUpdate) feedInUpdate();
  }
  void lateUpdate() override { note("late"); }
  // Writes one line per call, naming only what is held. std::to_string prints six decimals, hence
  // the 1.000000 in the expected text.
  void note(const char* when) {
    seen.push_back(std::string(when) + (input->key("space") ? " space" : "") +
                   (input->pointerHeld() ? " pointer" : "") + " " + std::to_string(input->touchAxis("Vertical")));
  }
};

TEST_F(InputTest, FeedTakesEffectAtTheStartOfTheNextFrame) {
  auto& reader = *engine.createObject("Pilot").addComponent<Reader>();
  reader.input = &input;
  // Gets the first frame out of the way; its notes are dropped so that just the two frames under
  // test are compared.
  frame();
  reader.seen.clear();
  reader.feedInUpdate = [&] {
    feed.pressKey("space");
    feed.pressPointer({10, 10}, 0);
    feed.setAxis(AxisSource::Touch, "Vertical", 1);
    // Feeds once only, in the first of the two frames.
    reader.feedInUpdate = nullptr;
  };
  frame();
  frame();
  // The first frame sees nothing in either call although the feed ran between them. The second
  // sees all of it in both.
  EXPECT_EQ(reader.seen, (std::vector<std::string>{"update 0.000000", "late 0.000000", "update space pointer 1.000000",
                                                   "late space pointer 1.000000"}));
}

TEST_F(InputTest, AxisSourcesAreIndependent) {
  feed.setAxis(AxisSource::Touch, "Mouse X", 0.5f);
  feed.setAxis(AxisSource::Joystick, "Mouse X", -1);
  feed.moveAxis(AxisSource::Engine, "Mouse X", 3);
  feed.moveAxis(AxisSource::Engine, "Mouse X", 0.5f);
  feed.setAxis(AxisSource::Touch, "Vertical", 0.25f);
  frame();
  EXPECT_EQ(input.touchAxis("Mouse X"), 0.5f);
  EXPECT_EQ(input.joystickAxis("Mouse X"), -1.f);
  // axis with just a name reads the engine source: 3 + 0.5 = 3.5, with the touch and joystick
  // values for the same name left out.
  EXPECT_EQ(input.axis("Mouse X"), 3.5f);  // motion fed in one frame adds up
  EXPECT_EQ(input.touchAxis("Vertical"), 0.25f);
  EXPECT_EQ(input.joystickAxis("Vertical"), 0.f);
  EXPECT_EQ(input.axis("Vertical"), 0.f);
  EXPECT_EQ(input.axis(AxisSource::Joystick, "Mouse X"), -1.f);

  frame();  // motion lasts one frame; held values stay
  EXPECT_EQ(input.axis("Mouse X"), 0.f);
  EXPECT_EQ(input.touchAxis("Mouse X"), 0.5f);
  EXPECT_EQ(input.joystickAxis("Mouse X"), -1.f);

  // A set value and motion on one axis add up for a frame, 0.2 + 0.1, and then the set value alone
  // remains.
  feed.setAxis(AxisSource::Engine, "Mouse Y", 0.2f);
  feed.moveAxis(AxisSource::Engine, "Mouse Y", 0.1f);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.3f);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.2f);
}

TEST_F(InputTest, PointerButtonsPositionAndMovement) {
  feed.pressPointer({100, 100}, 0);
  frame();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), Vec2(100, 100));
  EXPECT_EQ(input.pointerDelta(), Vec2(0, 0)) << "landing a finger is not movement";

  feed.movePointer({110, 95});
  feed.movePointer({120, 90});
  feed.pressPointer({120, 90}, 1);
  frame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  // Movement is the whole way since the last frame, (100, 100) to (120, 90), not just the last of
  // the two moves.
  EXPECT_EQ(input.pointerDelta(), Vec2(20, -10));
  EXPECT_EQ(input.pointerPosition(), Vec2(120, 90));
  EXPECT_TRUE(input.mouseButtonDown(1));

  // The pointer calls follow button 0 alone: letting it go ends pointerHeld though button 1 is
  // still down.
  feed.releasePointer(0);
  frame();
  EXPECT_EQ(input.pointerDelta(), Vec2(0, 0));
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_TRUE(input.mouseButton(1));
  EXPECT_FALSE(input.mouseButtonUp(1));
  frame();
  EXPECT_FALSE(input.pointerUp());
}

TEST_F(InputTest, PausingLetsGoOfEverything) {
  feed.pressKey("w");
  feed.pressPointer({5, 5}, 0);
  feed.setAxis(AxisSource::Touch, "Vertical", 1);
  frame();
  engine.notifyPause(true);
  // The release is seen in the frame after the pause notice, with the same up edges as a normal
  // release, so game code waiting for keyUp isn't left hanging.
  frame();
  EXPECT_FALSE(input.key("w"));
  EXPECT_TRUE(input.keyUp("w"));
  EXPECT_TRUE(input.pointerUp());
  EXPECT_EQ(input.touchAxis("Vertical"), 0.f);
}

TEST_F(InputTest, MisspeltNamesAreErrorsAndChangeNothing) {
  feed.setAxis(AxisSource::Touch, "Vertical", 0.5f);
  frame();
  // Starts the count from zero, so the seven bad calls below must give exactly one error each.
  engine.log().clearCapture();

  feed.pressKey("C");  // key names are lower case
  feed.setAxis(AxisSource::Touch, "vertical", 1);
  feed.setAxis(AxisSource::Joystick, "Mouse ScrollWheel", 1);  // only the engine has a wheel
  feed.setAxis(AxisSource::Touch, "Vertical", std::nanf(""));
  feed.moveAxis(AxisSource::Engine, "Mouse X", INFINITY);
  feed.pressPointer({0, 0}, 3);
  feed.movePointer({NAN, 0});
  EXPECT_EQ(errors(), 7u);
  frame();
  // The earlier good value survives: neither the misspelt axis nor the NaN overwrote it.
  EXPECT_EQ(input.touchAxis("Vertical"), 0.5f);
  EXPECT_EQ(input.axis("Mouse X"), 0.f);
  EXPECT_FALSE(input.mouseButton(3));
  EXPECT_EQ(input.pointerPosition(), Vec2(0, 0));

  engine.log().clearCapture();
  // Reading an unknown name gives false or 0. Six reads of two names make two errors, and "C" is
  // reported here even though feeding it was reported before.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(input.key("C"));
    EXPECT_EQ(input.axis("Mouse Z"), 0.f);
  }
  EXPECT_EQ(errors(), 2u) << "an unknown name read every frame is reported once";
  EXPECT_TRUE(engine.log().contains("Input: unknown key name 'C'"));
  EXPECT_TRUE(engine.log().contains("Input: the engine source has no axis 'Mouse Z'"));
}

// The pads' motors get what the game asks for, held to what a pad can do; with none there is nothing
// to shake and nothing breaks.
TEST_F(InputTest, RumbleReachesTheMotorsWithinTheirRange) {
  struct Recording final : RumbleMotor {
    std::vector<std::pair<float, int>> calls;
    bool rumble(float strength, int milliseconds) override {
      calls.emplace_back(strength, milliseconds);
      return true;
    }
  } motor;
  EXPECT_FALSE(input.rumble(0.5f, 100)) << "no motor yet";
  input.setRumbleMotor(&motor);
  EXPECT_TRUE(input.rumble(0.5f, 100));
  // Too strong and too long is cut to the limits, 1.0 and kLongestRumbleMs, and still played.
  EXPECT_TRUE(input.rumble(7, 60'000));
  // Zero strength, zero length and NaN are turned down before the motor is called, which is why
  // only two calls are recorded.
  EXPECT_FALSE(input.rumble(0, 100));
  EXPECT_FALSE(input.rumble(0.5f, 0));
  EXPECT_FALSE(input.rumble(std::nanf(""), 100));
  const std::vector<std::pair<float, int>> want{{0.5f, 100}, {1.0f, Input::kLongestRumbleMs}};
  EXPECT_EQ(motor.calls, want);
  // The motor is a local of this test, so it is taken out before it goes away.
  input.setRumbleMotor(nullptr);
  EXPECT_FALSE(input.rumble(0.5f, 100));
}

TEST(KeyNamesTest, KnownKeys) {
  for (const char* k :
       {"a", "z", "0", "9", "c", "space", "left shift", "right shift", "up", "escape", "f1", "f11", "f12"})
    EXPECT_TRUE(isKnownKey(k)) << k;
  // Names must match whole and exactly: capitals, a missing space, a leading zero, trailing text
  // and function keys outside f1 to f12 all fail.
  for (const char* k : {"", "A", "Space", "leftshift", "f0", "f13", "f01", "ab", "f1x"})
    EXPECT_FALSE(isKnownKey(k)) << k;
}

}  // namespace
