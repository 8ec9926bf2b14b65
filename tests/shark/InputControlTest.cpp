/*
 * Sends the on-screen control operations to InputControl by name and checks what reaches the
 * SharkController. The path is always message, then InputControl, then the shark it holds in
 * sharkControl, which comes from the scene or from a search. Because the operations act at once,
 * most checks follow a send directly; a frame is run only where the shark's own update should have
 * its say.
 */
#include "RideCameraFixture.h"
#include "shark/InputControl.h"
#include "shark/SharkController.h"

namespace {

// The controls call the bridge by operation name, as the on-screen buttons do.
struct InputControlTest : RideCameraTest {
  // An inactive shark is not found by the search at start, which is how tests get controls that
  // hold no shark.
  void mountWithShark(bool sharkActive) {
    mount(R"([
      { "name": "Controls", "components": [ { "type": "InputControl" } ] },
      { "name": "Shark", "active": )" +
          std::string(sharkActive ? "true" : "false") + R"(,
        "components": [ { "type": "SharkController" } ] }
    ])");
    frames();
  }
  void send(const std::string& op, const eng::Arg& arg = {}) { object("Controls").sendMessage(op, arg); }
  SharkController& shark() { return get<SharkController>("Shark"); }
};

TEST_F(InputControlTest, FindsTheSharkAtStart) {
  mountWithShark(true);
  EXPECT_EQ(get<InputControl>("Controls").sharkControl.get(), &shark());
  send("OnMoveUpDown", 0.7f);
  EXPECT_FLOAT_EQ(shark().pitch, 0.7f);
}

TEST_F(InputControlTest, MoveUpDownBeforeTheSharkIsFoundOnlySearches) {
  mountWithShark(false);
  EXPECT_FALSE(get<InputControl>("Controls").sharkControl);

  // No frame runs between activation and the message, so it is the message itself that sets off
  // the search.
  object("Shark").setActive(true);
  send("OnMoveUpDown", 0.7f);
  EXPECT_FLOAT_EQ(shark().pitch, 0) << "the first value is dropped";
  EXPECT_EQ(get<InputControl>("Controls").sharkControl.get(), &shark());

  send("OnMoveUpDown", 0.7f);
  EXPECT_FLOAT_EQ(shark().pitch, 0.7f);
}

TEST_F(InputControlTest, ADestroyedSharkIsSearchedForAgain) {
  mount(R"([
    { "name": "Controls", "components": [ { "type": "InputControl" } ] },
    { "name": "Old", "components": [ { "type": "SharkController" } ] },
    { "name": "New", "components": [ { "type": "SharkController" } ] }
  ])");
  frames();
  // The reference found at start may point to this object. The frame after it lets the removal
  // take effect before the next message.
  engine.destroy(object("Old"));
  frames();
  // Sent twice on purpose: if the reference was lost, the first message only searches and drops
  // its value, and the second reaches the new shark.
  send("OnMoveUpDown", -0.5f);
  send("OnMoveUpDown", -0.5f);
  EXPECT_FLOAT_EQ(get<SharkController>("New").pitch, -0.5f);
}

TEST_F(InputControlTest, AReferenceFromTheSceneWinsOverTheSearch) {
  // The scene names the second of two sharks, so a search that settled for the first one would
  // show up as pitch on the wrong object.
  mount(R"([
    { "name": "Controls", "components": [ { "type": "InputControl", "fields": { "sharkControl": "/Second" } } ] },
    { "name": "First", "components": [ { "type": "SharkController" } ] },
    { "name": "Second", "components": [ { "type": "SharkController" } ] }
  ])");
  frames();
  send("OnMoveUpDown", 0.4f);
  EXPECT_FLOAT_EQ(get<SharkController>("Second").pitch, 0.4f);
  EXPECT_FLOAT_EQ(get<SharkController>("First").pitch, 0);
}

TEST_F(InputControlTest, SprintWritesForwardTwoOnPressAndReleaseThenTheStickTakesOver) {
  mountWithShark(true);
  // The stick is held at a value that leads to a different forward input, so it is visible which
  // of the two, control or stick, wrote last.
  input->setAxis(eng::AxisSource::Touch, "Vertical", 0.5f);
  send("OnSprint", true);
  EXPECT_FLOAT_EQ(shark().forward, 2);
  EXPECT_TRUE(shark().isSprint);
  frames(3);
  EXPECT_FLOAT_EQ(shark().forward, 2) << "the sprint keeps the value the control wrote";

  send("OnSprint", false);
  EXPECT_FLOAT_EQ(shark().forward, 2);
  EXPECT_FALSE(shark().isSprint);
  frames();
  EXPECT_FLOAT_EQ(shark().forward, 0.55f) << "the next frame reads the stick again";
}

TEST_F(InputControlTest, SprintWithoutASharkDoesNothing) {
  mountWithShark(false);
  // The message comes while no active shark exists. Activating the shark afterwards must not
  // replay it, and with no frame run its forward input is still 0.
  send("OnSprint", true);
  object("Shark").setActive(true);
  EXPECT_FALSE(shark().isSprint);
  EXPECT_FLOAT_EQ(shark().forward, 0);
}

TEST_F(InputControlTest, StopOnCompleteLevelsOutAndEndsTheSprint) {
  mountWithShark(true);
  send("OnMoveUpDown", 0.6f);
  send("OnSprint", true);
  send("OnStopSharkOnComplete");
  EXPECT_FLOAT_EQ(shark().pitch, 0);
  EXPECT_FALSE(shark().isSprint);
  // Stopping ends the sprint the same way a release does, so forward stays at 2 until the shark's
  // next frame.
  EXPECT_FLOAT_EQ(shark().forward, 2);
}

}  // namespace
