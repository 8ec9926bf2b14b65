/*
 * Runs an Animator on a small JSON graph and checks when a trigger is consumed, how wrong names
 * and types are refused, and which values outlive deactivation or disabling. Each test sets
 * parameters, advances the engine with frames(), then reads back the state, the values and the
 * captured log. Conditions are evaluated while a frame runs, so a value set between two frames()
 * calls takes effect in the next one. GoogleTest builds a new fixture for each test, so no
 * parameter or state carries over.
 */
#include "AnimFixture.h"

using namespace eng;
using animtest::AnimFixture;

namespace {

// The shark's parameter set, with an attack state reached by trigger once "ready" is also true.
const nlohmann::json kSharkLike = {
    {"parameters",
     {{{"name", "isMoving"}, {"type", "bool"}},
      {{"name", "attackIndex"}, {"type", "int"}},
      {{"name", "velocity"}, {"type", "float"}, {"default", 1}},
      {{"name", "isAttackingTrigger"}, {"type", "trigger"}},
      {{"name", "ready"}, {"type", "bool"}}}},
    {"states", {{{"name", "Swim"}}, {{"name", "Attack"}}}},
    {"transitions",
     {{{"from", "Swim"},
       {"to", "Attack"},
       {"conditions", {{{"param", "isAttackingTrigger"}, {"mode", "if"}}, {{"param", "ready"}, {"mode", "if"}}}}},
      {{"from", "Attack"}, {"to", "Swim"}, {"exitTime", 1}}}}};

// Sets the attack trigger from its update when asked to.
struct TriggerSetter : Component {
  static constexpr const char* kTypeName = "TriggerSetter";
  // Must be set before fire turns true, because update() dereferences it without a check.
  Animator* target = nullptr;
  bool fire = false;
  void update() override {
    if (fire) target->setTrigger("isAttackingTrigger");
    // Cleared in every update, so one request sets the trigger in one frame only.
    fire = false;
  }
};

struct AnimatorParameterTest : AnimFixture {
  // Declared before anim, whose initializer uses it; members are built in declaration order.
  GameObject& shark = engine.createObject("Shark");
  Animator& anim = addAnimator(shark, kSharkLike);

  // Every parameter as text, to see that a call changed nothing.
  std::string snapshot() const {
    // The state name is part of the text, so an unwanted transition shows up as well as a changed
    // value. With the controller's defaults the result is "001.00000000Swim": two zeros, the
    // velocity with six decimals, two more zeros, then the state.
    return std::to_string(anim.getBool("isMoving")) + std::to_string(anim.getInteger("attackIndex")) +
           std::to_string(anim.getFloat("velocity")) + std::to_string(anim.getBool("isAttackingTrigger")) +
           std::to_string(anim.getBool("ready")) + anim.currentStateName();
  }
};

TEST_F(AnimatorParameterTest, TriggerWaitsUntilATransitionCanUseItThenIsConsumedOnce) {
  // "ready" is still false, so only one of the two conditions holds. Ten frames show that an
  // unused trigger stays set instead of expiring at the end of a frame.
  anim.setTrigger("isAttackingTrigger");
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_TRUE(anim.isInState("Swim")) << "frame " << i;
    EXPECT_TRUE(anim.getBool("isAttackingTrigger")) << "frame " << i;
  }
  anim.setBool("ready", true);
  frames(1);
  EXPECT_TRUE(anim.isInState("Attack"));
  EXPECT_FALSE(anim.getBool("isAttackingTrigger"));

  // Back to Swim after the attack's exit time; with the trigger used up it never attacks again.
  int attackEntries = 1;
  // Starts true because the animator is already in Attack; that entry is the 1 in attackEntries
  // and must not be counted again.
  bool wasAttacking = true;
  // 200 frames are 4 s, and "ready" stays true throughout, so only the consumed trigger keeps the
  // animator from attacking again.
  for (int i = 0; i < 200; ++i) {
    frames(1);
    bool attacking = anim.isInState("Attack");
    // Adds 1 only in a frame that finds Attack after one that did not, so staying in the state is
    // not counted.
    attackEntries += attacking && !wasAttacking;
    wasAttacking = attacking;
  }
  EXPECT_TRUE(anim.isInState("Swim"));
  EXPECT_EQ(attackEntries, 1);
}

TEST_F(AnimatorParameterTest, ResetTriggerClearsItBeforeAnyTransitionSeesIt) {
  // With "ready" already true the trigger alone would start the attack, so staying in Swim must
  // come from the reset.
  anim.setBool("ready", true);
  anim.setTrigger("isAttackingTrigger");
  anim.resetTrigger("isAttackingTrigger");
  frames(3);
  EXPECT_TRUE(anim.isInState("Swim"));
}

TEST_F(AnimatorParameterTest, UnknownNameWarnsOnEveryCallAndChangesNothing) {
  // Values other than the defaults, so that a call which wrongly reset the parameters would also
  // change the snapshot.
  anim.setBool("isMoving", true);
  anim.setInteger("attackIndex", 2);
  frames(1);
  const std::string before = snapshot();
  const std::string warning = "Parameter 'nope' does not exist.";
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"setBool", [&] { anim.setBool("nope", true); }},
      {"setInteger", [&] { anim.setInteger("nope", 3); }},
      {"setFloat", [&] { anim.setFloat("nope", 3.f); }},
      {"setTrigger", [&] { anim.setTrigger("nope"); }},
      {"resetTrigger", [&] { anim.resetTrigger("nope"); }},
      {"getBool", [&] { EXPECT_FALSE(anim.getBool("nope")); }},
      {"getInteger", [&] { EXPECT_EQ(anim.getInteger("nope"), 0); }},
      {"getFloat", [&] { EXPECT_EQ(anim.getFloat("nope"), 0.f); }},
  };
  for (const auto& c : cases) {
    // Each case counts from an empty capture; otherwise the lines of earlier cases would add up.
    engine.log().clearCapture();
    c.call();
    // The second call shows that the warning is repeated and not limited to the first use of a
    // name.
    c.call();
    // Two lines in total, and two with the expected text, together rule out any further message.
    EXPECT_EQ(engine.log().captured().size(), 2u) << c.what;
    EXPECT_EQ(linesWith(warning), 2u) << c.what;
    EXPECT_EQ(snapshot(), before) << c.what;
  }
  // One more frame, in case a refused call left something behind that acts only when the graph is
  // evaluated.
  frames(1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(AnimatorParameterTest, NamesAreCaseSensitive) {
  anim.setBool("IsMoving", true);
  EXPECT_EQ(linesWith("Parameter 'IsMoving' does not exist."), 1u);
  EXPECT_FALSE(anim.getBool("isMoving"));
}

TEST_F(AnimatorParameterTest, TypeMismatchIsLoggedAndIgnored) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* logged;
  };
  // There is no conversion between types, not even from int 3 to a float. The last column is a
  // part of the expected line, and a refused read yields 0.
  const std::vector<Case> cases = {
      {"float into bool", [&] { anim.setFloat("isMoving", 1.f); }, "Parameter 'isMoving' is a bool, not a float."},
      {"bool into trigger", [&] { anim.setBool("isAttackingTrigger", true); }, "is a trigger, not a bool"},
      {"trigger on bool", [&] { anim.setTrigger("ready"); }, "is a bool, not a trigger"},
      {"int into float", [&] { anim.setInteger("velocity", 3); }, "is a float, not an int"},
      {"float into int", [&] { anim.setFloat("attackIndex", 2.f); }, "is an int, not a float"},
      {"read int as float", [&] { EXPECT_EQ(anim.getFloat("attackIndex"), 0.f); }, "is an int, not a float"},
  };
  const std::string before = snapshot();
  for (const auto& c : cases) {
    engine.log().clearCapture();
    c.call();
    EXPECT_EQ(engine.log().captured().size(), 1u) << c.what;
    EXPECT_EQ(linesWith(c.logged), 1u) << c.what;
    EXPECT_EQ(snapshot(), before) << c.what;
  }
}

TEST_F(AnimatorParameterTest, DefaultsComeFromTheControllerBeforeTheFirstFrame) {
  EXPECT_EQ(anim.getFloat("velocity"), 1.f);
  EXPECT_EQ(anim.currentStateName(), "Swim");
}

TEST_F(AnimatorParameterTest, DeactivationLosesStateAndValues) {
  anim.setBool("isMoving", true);
  anim.setFloat("velocity", 2.2f);
  anim.setBool("ready", true);
  anim.setTrigger("isAttackingTrigger");
  frames(1);
  ASSERT_TRUE(anim.isInState("Attack"));
  // The first trigger was consumed on entering Attack. This one has no transition to use it, since
  // the only one that tests it leaves Swim.
  anim.setTrigger("isAttackingTrigger");  // left pending

  shark.setActive(false);
  anim.setBool("isMoving", true);  // ignored while inactive
  EXPECT_EQ(linesWith("is inactive: parameter 'isMoving' was not set."), 1u);
  frames(2);
  shark.setActive(true);

  // No frame has run since reactivation, so the reset is already visible here. Velocity returns to
  // the controller's default of 1, not to 0 or 2.2.
  EXPECT_EQ(anim.currentStateName(), "Swim");
  EXPECT_FALSE(anim.getBool("isMoving"));
  EXPECT_EQ(anim.getFloat("velocity"), 1.f);
  EXPECT_FALSE(anim.getBool("ready"));
  EXPECT_FALSE(anim.getBool("isAttackingTrigger"));
  frames(1);
  EXPECT_TRUE(anim.isInState("Swim"));
  // One step of 0.02 s from the start: the playhead did not resume where it was before.
  EXPECT_NEAR(anim.currentNormalizedTime(), 0.02f, 1e-5f);
}

TEST_F(AnimatorParameterTest, DisablingTheComponentAlsoResetsButKeepsValuesSetWhileDisabled) {
  anim.setBool("ready", true);
  anim.setTrigger("isAttackingTrigger");
  frames(1);
  ASSERT_TRUE(anim.isInState("Attack"));
  anim.setEnabled(false);
  anim.setInteger("attackIndex", 2);  // the object is active, so this is kept for the restart
  frames(3);
  // Still disabled here, so the reset does not wait for the component to be enabled again.
  EXPECT_TRUE(anim.isInState("Swim"));
  anim.setEnabled(true);
  frames(1);
  EXPECT_TRUE(anim.isInState("Swim"));
  EXPECT_EQ(anim.getInteger("attackIndex"), 2);
  // Set before the disabling and therefore lost, unlike attackIndex, which was set after it.
  EXPECT_FALSE(anim.getBool("ready"));
}

TEST_F(AnimatorParameterTest, ValueSetInUpdateActsInTheSameFrame) {
  anim.setBool("ready", true);
  auto* setter = shark.addComponent<TriggerSetter>();
  setter->target = &anim;
  // A frame with fire still false, so the setter is already running when it is asked to act.
  frames(1);
  setter->fire = true;
  // A single frame has to cover both the setter's update() and the transition, so the animator
  // must evaluate its conditions after update().
  frames(1);
  EXPECT_TRUE(anim.isInState("Attack"));
}

}  // namespace
