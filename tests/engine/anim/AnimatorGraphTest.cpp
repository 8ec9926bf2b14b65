/*
 * Checks how an Animator moves through its state graph and poses objects as frames of 0.02 s go
 * by. Each test gives the shared shark a controller, in most cases written as JSON, runs frames
 * and reads back the state, the playback time or a transform. Parameters are set between frames
 * and take effect when the next frame evaluates the transitions. Tests that loop over several
 * controllers destroy the old Animator and run a frame before adding the next one to the same
 * shark.
 */
#include "AnimFixture.h"

using namespace eng;
using animtest::AnimFixture;
using animtest::holdX;
using nlohmann::json;

namespace {

// Builds a graph in which one trigger leads from Swim to three attacks and attackIndex chooses
// among them. Both conditions of a transition must hold, so an index outside 0 to 2 matches none.
// No default state is named, so play begins in Swim, the first in the list.
json attackVariants() {
  json transitions = json::array();
  for (int i = 0; i < 3; ++i)
    transitions.push_back({{"from", "Swim"},
                           {"to", "Attack" + std::to_string(i)},
                           {"conditions",
                            {{{"param", "isAttackingTrigger"}, {"mode", "if"}},
                             {{"param", "attackIndex"}, {"mode", "equals"}, {"value", i}}}}});
  return {{"parameters",
           {{{"name", "isAttackingTrigger"}, {"type", "trigger"}}, {{"name", "attackIndex"}, {"type", "int"}}}},
          {"states", {{{"name", "Swim"}}, {{"name", "Attack0"}}, {{"name", "Attack1"}}, {{"name", "Attack2"}}}},
          {"transitions", transitions}};
}

// The base class is constructed before this member, so the engine is ready when the shark is
// created.
struct AnimatorGraphTest : AnimFixture {
  GameObject& shark = engine.createObject("Shark");
};

TEST_F(AnimatorGraphTest, IntConditionPicksTheAttackVariant) {
  for (int index = 0; index < 3; ++index) {
    Animator& anim = addAnimator(shark, attackVariants());
    anim.setTrigger("isAttackingTrigger");
    anim.setInteger("attackIndex", index);
    frames(1);
    EXPECT_EQ(anim.currentStateName(), "Attack" + std::to_string(index));
    engine.destroy(anim);
    frames(1);
  }
}

TEST_F(AnimatorGraphTest, OutOfRangeIndexKeepsTheTriggerForLater) {
  Animator& anim = addAnimator(shark, attackVariants());
  anim.setTrigger("isAttackingTrigger");
  // No transition accepts 5, and a trigger is used up only by a transition that is taken. It
  // therefore stays set through five frames and fires as soon as the index becomes 1.
  anim.setInteger("attackIndex", 5);
  frames(5);
  EXPECT_TRUE(anim.isInState("Swim"));
  anim.setInteger("attackIndex", 1);
  frames(1);
  EXPECT_TRUE(anim.isInState("Attack1"));
}

TEST_F(AnimatorGraphTest, OrderedConditionsOnIntAndFloat) {
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool moves;
  };
  // Greater and less are strict: a value equal to the threshold does not move the state. The
  // thresholds are floats even for int parameters, which is accepted because 2 is a whole number.
  const std::vector<Case> cases = {
      {"float", "greater", 0.5f, 0.5f, false},
      {"float", "greater", 0.5f, 0.51f, true},
      {"float", "less", 0.5f, 0.49f, true},
      {"float", "less", 0.5f, 0.5f, false},
      {"int", "greater", 2, 3, true},
      {"int", "greater", 2, 2, false},
      {"int", "less", 2, 1, true},
      {"int", "notEqual", 2, 2, false},
      {"int", "notEqual", 2, 1, true},
  };
  for (const auto& c : cases) {
    Animator& anim =
        addAnimator(shark, {{"parameters", {{{"name", "p"}, {"type", c.type}}}},
                            {"states", {{{"name", "A"}}, {{"name", "B"}}}},
                            {"transitions",
                             {{{"from", "A"},
                               {"to", "B"},
                               {"conditions", {{{"param", "p"}, {"mode", c.mode}, {"value", c.threshold}}}}}}}});
    // The parameter is set through the setter for its own type, although the table stores each
    // value as a float.
    if (std::string(c.type) == "int") {
      anim.setInteger("p", static_cast<int>(c.value));
    } else {
      anim.setFloat("p", c.value);
    }
    frames(1);
    EXPECT_EQ(anim.isInState("B"), c.moves) << c.type << " " << c.mode << " " << c.value;
    engine.destroy(anim);
    frames(1);
  }
}

TEST_F(AnimatorGraphTest, AnyStateTransitionReentersOnlyWhenAllowed) {
  for (bool toSelf : {false, true}) {
    Animator& anim = addAnimator(shark, {{"parameters", {{{"name", "isHurt"}, {"type", "bool"}}}},
                                         {"states", {{{"name", "Swim"}}, {{"name", "Hurt"}}}},
                                         {"transitions",
                                          {{{"from", "*"},
                                            {"to", "Hurt"},
                                            {"canTransitionToSelf", toSelf},
                                            {"conditions", {{{"param", "isHurt"}, {"mode", "if"}}}}}}}});
    // Unlike a trigger, a bool is not used up, so the condition holds in all ten frames.
    anim.setBool("isHurt", true);
    // Ten frames are 0.2 s, and a state without a clip counts as 1 s long, so uninterrupted play
    // reads 0.2. A restart in the last frame leaves only that frame's 0.02.
    frames(10);
    EXPECT_TRUE(anim.isInState("Hurt"));
    // Held in place it keeps playing; allowed to re-enter, it restarts every frame.
    EXPECT_NEAR(anim.currentNormalizedTime(), toSelf ? 0.02f : 0.2f, 1e-4f) << toSelf;
    engine.destroy(anim);
    frames(1);
  }
}

TEST_F(AnimatorGraphTest, ExitTimeLetsTheStateFinishFirst) {
  Animator& anim = addAnimator(shark, {{"clips", {holdX("Bite", 0, 0.5f)}},
                                       {"states", {{{"name", "Attack"}, {"clip", "Bite"}}, {{"name", "Swim"}}}},
                                       {"transitions", {{{"from", "Attack"}, {"to", "Swim"}, {"exitTime", 1}}}}});
  float lastNormalized = 0;
  int frame = 0;
  // The limit of 100 frames, or 2 s, ends the loop if the transition never happens; the clip needs
  // only 25.
  while (anim.isInState("Attack") && frame < 100) {
    // Read before the frame runs, so after the loop it holds the time at which the state was left.
    lastNormalized = anim.currentNormalizedTime();
    frames(1);
    ++frame;
  }
  EXPECT_TRUE(anim.isInState("Swim"));
  // Left in the first frame that began at or past the end: one frame of 0.02 s is 0.04 of this clip.
  EXPECT_GE(lastNormalized, 1.f - 1e-5f);
  EXPECT_LT(lastNormalized, 1.04f + 1e-5f);
}

TEST_F(AnimatorGraphTest, StateSpeedTimesSpeedParameterAndAnimatorSpeed) {
  Animator& anim = addAnimator(
      shark, {{"parameters", {{{"name", "velocity"}, {"type", "float"}, {"default", 1}}}},
              {"clips", {holdX("Swim", 0, 2, "loop")}},
              {"states", {{{"name", "Swim"}, {"clip", "Swim"}, {"speed", 0.5}, {"speedParameter", "velocity"}}}}});
  anim.setFloat("velocity", 2.2f);
  anim.speed = 2;
  frames(10);
  // 0.2 s of frames × 0.5 × 2.2 × 2 plays 0.44 s of the clip, and dividing by its 2 s length gives
  // 0.22.
  EXPECT_NEAR(anim.currentNormalizedTime(), 10 * 0.02f * 0.5f * 2.2f * 2 / 2, 1e-5f);
}

TEST_F(AnimatorGraphTest, StateClipMovesAChildAndWrapsWhenLooping) {
  GameObject& tail = engine.instantiate(*engine.makeDetached("Tail"), &shark);
  // The track finds its target by the path "Tail", so the child's name has to match it exactly.
  tail.setName("Tail");
  json wag = {
      {"name", "Wag"},
      {"wrap", "loop"},
      {"tracks",
       {{{"path", "Tail"},
         {"property", "rotation"},
         {"keys",
          {{{"t", 0}, {"v", {0, -10, 0}}}, {{"t", 0.5}, {"v", {0, 10, 0}}}, {{"t", 1}, {"v", {0, -10, 0}}}}}}}}};
  addAnimator(shark, {{"clips", {wag}}, {"states", {{{"name", "Swim"}, {"clip", "Wag"}}}}});
  frames(10);  // 0.2 s: 40 % of the way from -10 to 10
  // -10 + 0.4 × 20 is -2, which the transform reports as 358. At 0.3 s the same ramp is 60 % done
  // and gives 2.
  EXPECT_NEAR(tail.transform().localEulerAngles().y, 360 - 2, 1e-3f);
  frames(55);  // 1.3 s: wrapped to 0.3 s
  EXPECT_NEAR(tail.transform().localEulerAngles().y, 2, 1e-3f);
  // A track with a path turns only the child it names, not the object that carries the Animator.
  EXPECT_EQ(shark.transform().localEulerAngles(), Vec3(0));
}

TEST_F(AnimatorGraphTest, BlendDurationCrossesBetweenTheTwoPoses) {
  Animator& anim = addAnimator(
      shark,
      {{"parameters", {{{"name", "go"}, {"type", "trigger"}}}},
       {"clips", {holdX("Left", 0), holdX("Right", 10)}},
       {"states", {{{"name", "A"}, {"clip", "Left"}}, {{"name", "B"}, {"clip", "Right"}}}},
       {"transitions",
        {{{"from", "A"}, {"to", "B"}, {"duration", 0.1}, {"conditions", {{{"param", "go"}, {"mode", "if"}}}}}}}});
  frames(1);
  anim.setTrigger("go");
  // The blend of 0.1 s lasts five frames, so B gains a fifth of the weight in each, including this
  // one: x is 0.2 × 10 = 2 now, 8 after three more and 10 at the end. The current state is already
  // B while the blend runs.
  frames(1);
  EXPECT_TRUE(anim.isInState("B"));
  EXPECT_TRUE(anim.isInTransition());
  EXPECT_NEAR(shark.transform().localPosition().x, 2, 1e-4f);
  frames(3);
  EXPECT_NEAR(shark.transform().localPosition().x, 8, 1e-4f);
  frames(1);
  EXPECT_FALSE(anim.isInTransition());
  EXPECT_NEAR(shark.transform().localPosition().x, 10, 1e-4f);
}

TEST_F(AnimatorGraphTest, ControllerBuiltInCodeIsCheckedBeforeItPlays) {
  auto& anim = *shark.addComponent<Animator>();
  // Filling in the controller directly skips the checks made when JSON is read, so the Animator
  // has to check it before playing.
  anim.controller.parameters.push_back({.name = "go", .type = ParamType::Bool, .initial = {}});
  AnimatorState swim;
  swim.name = "Swim";
  anim.controller.states.push_back(swim);
  StateTransition broken;
  broken.from = "Swim";
  broken.to = "Nowhere";
  broken.conditions.push_back({"go", ConditionMode::If});
  anim.controller.transitions.push_back(broken);
  anim.setBool("go", true);
  frames(3);
  // Three frames but one log line: the refusal is reported once, not in every frame.
  EXPECT_EQ(
      linesWith("Animator on 'Shark' cannot play its controller: /transitions/0/to: no state is named \"Nowhere\""),
      1u);
  // Parameters can still be set and read on an Animator that refuses its controller, but no state
  // is entered.
  EXPECT_TRUE(anim.getBool("go"));
  EXPECT_EQ(anim.currentStateName(), "");
}

TEST_F(AnimatorGraphTest, DefaultStateCanBeNamed) {
  // B is second in the list, so it can be the start only because defaultState names it.
  Animator& anim = addAnimator(shark, {{"states", {{{"name", "A"}}, {{"name", "B"}}}}, {"defaultState", "B"}});
  frames(1);
  EXPECT_EQ(anim.currentStateName(), "B");
}

TEST_F(AnimatorGraphTest, ACopyStartsFreshAndMovesItsOwnChildren) {
  GameObject& child = engine.instantiate(*engine.makeDetached("Fin"), &shark);
  child.setName("Fin");
  Animator& anim = addAnimator(
      shark,
      {{"parameters", {{{"name", "go"}, {"type", "trigger"}}}},
       {"clips", {{{"name", "Flap"}, {"tracks", {{{"path", "Fin"}, {"keys", {{{"t", 0}, {"v", {0, 3, 0}}}}}}}}}}},
       {"states", {{{"name", "A"}}, {{"name", "B"}, {"clip", "Flap"}}}},
       {"transitions", {{{"from", "A"}, {"to", "B"}, {"conditions", {{{"param", "go"}, {"mode", "if"}}}}}}}});
  anim.setTrigger("go");
  frames(1);
  ASSERT_TRUE(anim.isInState("B"));
  // Copied while the original is in B with its trigger spent; the copy must begin in A and wait
  // for its own trigger.
  GameObject& copy = engine.instantiate(shark);
  auto* copied = copy.getComponent<Animator>();
  EXPECT_TRUE(copied->isInState("A"));
  copied->setTrigger("go");
  // Both fins are put back to 0, because the original's had already been moved to 3 before the
  // copy was made. A 3 after the next frame then proves that each Animator moved its own child.
  copy.child(0)->transform().setLocalPosition(Vec3(0));
  child.transform().setLocalPosition(Vec3(0));
  frames(1);
  EXPECT_EQ(copy.child(0)->transform().localPosition(), Vec3(0, 3, 0));
  EXPECT_EQ(child.transform().localPosition(), Vec3(0, 3, 0));
}

}  // namespace
