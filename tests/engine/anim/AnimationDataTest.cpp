/*
 * Checks how animation JSON is read into controllers, clips, tracks and events, and which data is
 * refused. goodController() supplies valid data: one test reads its fields back, and another
 * replaces one value at a time and looks for the expected text in the reader's error. The
 * remaining tests read small clips, events and tracks of their own. No engine or Animator runs
 * here, so these rules are tested on the data types alone.
 */
#include <gtest/gtest.h>

#include "JsonRead.h"
#include "engine/anim/AnimatorController.h"

using namespace eng;
using animtest::readAs;
using animtest::readErrorOf;
using nlohmann::json;

namespace {

// A valid controller; each case below breaks one thing in it.
json goodController() {
  // The cases below address entries by position, for example /transitions/0/conditions/1 or
  // /parameters/3, so inserting or reordering entries here means updating their pointers. The clip
  // gives no length on purpose: its end comes from the last key at 1 s, which is the limit for
  // event times.
  return {
      {"parameters",
       {{{"name", "go"}, {"type", "trigger"}},
        {{"name", "index"}, {"type", "int"}, {"default", 1}},
        {{"name", "velocity"}, {"type", "float"}, {"default", 1.5}},
        {{"name", "idle"}, {"type", "bool"}, {"default", true}}}},
      {"clips",
       {{{"name", "Swim"},
         {"wrap", "loop"},
         {"tracks",
          {{{"path", "Tail"},
            {"property", "rotation"},
            {"keys", {{{"t", 0}, {"v", {0, 0, 0}}}, {{"t", 1}, {"v", {0, 20, 0}}}}}}}},
         {"events", {{{"time", 0.5}, {"op", "DoIdle"}}}}}}},
      {"states", {{{"name", "Swim"}, {"clip", "Swim"}, {"speedParameter", "velocity"}}, {{"name", "Bite"}}}},
      {"transitions",
       {{{"from", "Swim"},
         {"to", "Bite"},
         {"conditions", {{{"param", "go"}, {"mode", "if"}}, {{"param", "index"}, {"mode", "equals"}, {"value", 1}}}}},
        {{"from", "Bite"}, {"to", "Swim"}, {"exitTime", 0.9}, {"duration", 0.1}},
        {{"from", "*"}, {"to", "Swim"}, {"conditions", {{{"param", "idle"}, {"mode", "ifNot"}}}}}}}};
}

TEST(AnimationDataTest, GoodControllerReadsEveryField) {
  auto c = readAs<AnimatorController>(goodController());
  ASSERT_EQ(c.parameters.size(), 4u);
  EXPECT_EQ(c.parameters[1].type, ParamType::Int);
  EXPECT_EQ(c.parameters[2].initial.number, 1.5);
  ASSERT_EQ(c.clips.clips.size(), 1u);
  const Clip& swim = c.clips.clips[0];
  EXPECT_EQ(swim.wrap, WrapMode::Loop);
  EXPECT_EQ(swim.duration(), 1.f);  // no length given: up to the last key
  EXPECT_EQ(swim.tracks[0].property, TrackProperty::Rotation);
  EXPECT_EQ(swim.events[0].op, "DoIdle");
  EXPECT_EQ(c.states[0].speedParameter, "velocity");
  EXPECT_FLOAT_EQ(c.transitions[1].exitTime, 0.9f);
  // This transition gives no exitTime, and the absence must stay distinguishable from a real exit
  // time.
  EXPECT_FALSE(c.transitions[0].hasExitTime());
  // A "from" of "*" stands for any state and needs no state of that name.
  EXPECT_TRUE(c.transitions[2].fromAnyState());
}

TEST(AnimationDataTest, BadControllerDataNamesThePlaceAndTheReason) {
  struct Case {
    const char* pointer;  // JSON Pointer of the value to replace
    json value;
    const char* expected;
  };
  // Each expected text is a fragment of the message, and the place it names is not always the
  // value that was changed: moving the first key to 2 puts it after the second at 1, so the error
  // points at keys/1/t. Some changes break a second rule as well. Renaming Bite to Swim also
  // leaves transitions to Bite without a target, yet the message wanted is the one about the
  // duplicate name.
  const std::vector<Case> cases = {
      {"/transitions/0/to", "Atack", "/transitions/0/to: no state is named \"Atack\""},
      {"/transitions/1/from", "Nowhere", "/transitions/1/from: no state is named \"Nowhere\""},
      {"/transitions/0/conditions/0/mode", "ifNot",
       "/transitions/0/conditions/0/mode: \"ifNot\" cannot test the trigger"},
      {"/transitions/0/conditions/1/mode", "if", "cannot test the int parameter \"index\""},
      {"/transitions/0/conditions/1/value", 1.5, "/transitions/0/conditions/1/value: an int parameter is compared"},
      {"/transitions/0/conditions/1/param", "indx",
       "/transitions/0/conditions/1/param: no parameter is named \"indx\""},
      {"/transitions/0/conditions", json::array(),
       "/transitions/0/conditions: a transition needs conditions or an exit time"},
      {"/transitions/2/exitTime", 0.5, "/transitions/2/exitTime: a transition from any state has no exit time"},
      {"/transitions/1/exitTime", -1, "/transitions/1/exitTime: an exit time cannot be negative"},
      {"/transitions/1/duration", -0.1, "/transitions/1/duration: a blend duration cannot be negative"},
      {"/transitions/1/exitTme", 1, "/transitions/1/exitTme: unknown key \"exitTme\""},
      {"/states/1/name", "Swim", "/states/1/name: two states are named \"Swim\""},
      {"/states/0/clip", "Swimm", "/states/0/clip: no clip is named \"Swimm\""},
      {"/states/0/speedParameter", "index", "/states/0/speedParameter: no float parameter is named \"index\""},
      {"/defaultState", "Dive", "/defaultState: no state is named \"Dive\""},
      {"/parameters/1/default", true, "/parameters/1/default: an int parameter starts as a number"},
      {"/parameters/3/default", 1, "/parameters/3/default: a bool parameter starts as true or false"},
      {"/parameters/1/default", 0.5, "/parameters/1/default: an int parameter starts as a whole number"},
      {"/parameters/1/type", "integer",
       "/parameters/1/type: expected one of \"bool\", \"int\", \"float\", \"trigger\""},
      {"/parameters/2/name", "go", "/parameters/2/name: two parameters are named \"go\""},
      {"/clips/0/wrap", "pingpong", "/clips/0/wrap: expected one of \"once\", \"loop\", \"clampForever\""},
      {"/clips/0/tracks/0/property", "colour", "/clips/0/tracks/0/property: expected one of"},
      {"/clips/0/tracks/0/keys/1/t", -1, "/clips/0/tracks/0/keys/1/t: key times cannot be negative"},
      {"/clips/0/tracks/0/keys/0/t", 2, "/clips/0/tracks/0/keys/1/t: keys must be in time order"},
      {"/clips/0/tracks/0/keys", json::array(), "/clips/0/tracks/0/keys: a track needs at least one key"},
      {"/clips/0/events/0/time", 1.5, "/clips/0/events/0/time: the event lies after the clip's end"},
      {"/clips/0/events/0/op", "", "/clips/0/events/0/op: an event needs the name of the operation"},
      {"/clips/0/length", -1, "/clips/0/length: a clip length cannot be negative"},
      {"/clips/0/length", 1e-30, "/clips/0/length: a clip length of 1e-30 s is below the shortest, 0.001 s"},
      {"/clips/0/name", "", "/clips/0/name: a clip needs a name"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one broken value from carrying over into the next.
    json data = goodController();
    // Indexing by JSON Pointer creates a member that is missing. Cases rely on this to add the
    // misspelt exitTme, an exitTime on the any-state transition, a defaultState and a clip length.
    data[json::json_pointer(c.pointer)] = c.value;
    std::string error = readErrorOf<AnimatorController>(data);
    // All cases share this check, so the pointer and the actual error are printed to show which
    // one failed.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.pointer << " gave: " << error;
  }
}

TEST(AnimationDataTest, LoopNeedsALengthAndClipNamesAreUnique) {
  // The single key at 0 makes the derived length 0, and a loop has nothing to wrap around in a
  // clip of no length.
  json still = {{"name", "Still"}, {"wrap", "loop"}, {"tracks", {{{"keys", {{{"t", 0}, {"v", {0, 0, 0}}}}}}}}};
  EXPECT_NE(
      readErrorOf<ClipList>(json::array({still})).find("/0/wrap: a looping clip needs a length of at least 0.001 s"),
      std::string::npos);
  // With an explicit length the same clip is accepted, so the missing length was its only fault.
  still["length"] = 1;
  EXPECT_EQ(readErrorOf<ClipList>(json::array({still})), "");
  // The same clip twice: the later entry, index 1, is the one reported.
  EXPECT_NE(readErrorOf<ClipList>(json::array({still, still})).find("/1/name: two clips are named \"Still\""),
            std::string::npos);
}

TEST(AnimationDataTest, EventArgumentsKeepTheirType) {
  struct Case {
    json arg;
    ArgKind kind;
  };
  // The kind follows the JSON type, so 3 stays an int and 0.5 becomes a float, while null counts
  // as no argument.
  for (const auto& c : std::vector<Case>{{3, ArgKind::Int},
                                         {0.5, ArgKind::Float},
                                         {true, ArgKind::Bool},
                                         {"x", ArgKind::String},
                                         {nullptr, ArgKind::None}}) {
    auto e = readAs<ClipEvent>({{"time", 0}, {"op", "Mark"}, {"arg", c.arg}});
    EXPECT_EQ(argKindOf(e.arg.value), c.kind) << c.arg.dump();
  }
  // An array has no matching argument kind and is refused.
  EXPECT_NE(readErrorOf<ClipEvent>({{"time", 0}, {"op", "Mark"}, {"arg", {1, 2}}}).find("/arg: expected a number"),
            std::string::npos);
}

TEST(AnimationDataTest, TrackSamplesLinearlyAndHoldsItsEnds) {
  // Two keys at 1.5 make a jump, which is allowed because times may repeat but not go back. Just
  // before 1.5 the track still heads for (10, -4, 2); from 1.5 on it is at (20, 0, 0).
  json keys = {{{"t", 0.5}, {"v", {0, 0, 0}}}, {{"t", 1.5}, {"v", {10, -4, 2}}}, {{"t", 1.5}, {"v", {20, 0, 0}}}};
  auto t = readAs<Track>({{"keys", keys}});
  struct Case {
    float at;
    Vec3 expected;
  };
  // Time 0 lies before the first key and 9 after the last, so they take the end values. 1.25 is
  // three quarters of the way from 0.5 to 1.5, which gives 0.75 × (10, -4, 2) = (7.5, -3, 1.5).
  for (const auto& c : std::vector<Case>{{0, {0, 0, 0}},
                                         {0.5f, {0, 0, 0}},
                                         {1, {5, -2, 1}},
                                         {1.25f, {7.5f, -3, 1.5f}},
                                         {1.5f, {20, 0, 0}},
                                         {9, {20, 0, 0}}}) {
    Vec3 v = t.sample(c.at);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.at;
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.at;
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << c.at;
  }
}

}  // namespace
