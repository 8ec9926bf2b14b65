/*
 * Checks when a slow body falls asleep, that it then stays exactly where it is, and what wakes it.
 * The energy compared is half the squared speed, and it has to stay under 0.005 for 20 steps in a
 * row. The waking tests first let a motionless body use up those steps, then disturb it and look
 * at both its sleep state and its position.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

TEST_F(PhysicsTest, BodyBelowTheThresholdSleepsAfterTwentySteps) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  sphere(o);
  rb.setAngularDrag(0);
  rb.setVelocity(Vec3(0.09f, 0, 0));  // energy 0.00405, under 0.005
  // Half of 0.09 squared is 0.00405. The checks at 19 and 20 steps pin the exact step on which
  // sleep begins.
  step(19);
  EXPECT_FALSE(rb.isSleeping());
  step();
  EXPECT_TRUE(rb.isSleeping());
  EXPECT_TRUE(near(rb.velocity(), Vec3(0)));
  Vec3 at = o.transform().position();
  step(5);
  // Exact equality is meant, as a sleeping body is not moved at all and its velocity has been
  // cleared.
  EXPECT_EQ(o.transform().position(), at);
}

TEST_F(PhysicsTest, BodyAboveTheThresholdStaysAwake) {
  Rigidbody& rb = body(object("O"));
  rb.setVelocity(Vec3(0.11f, 0, 0));  // energy 0.00605
  // Twice the steps needed to fall asleep, so a body counted as slow by mistake would be caught.
  step(40);
  EXPECT_FALSE(rb.isSleeping());
}

struct WakeCase {
  const char* name;
  std::function<void(Rigidbody&)> wake;
};

class Waking : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Waking, AnyForceSetOrMoveWakesASleepingBody) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  sphere(o);
  // The body is at rest from its first step, so it is asleep after exactly this many.
  step(Rigidbody::kSleepSteps);
  ASSERT_TRUE(rb.isSleeping());
  GetParam().wake(rb);
  EXPECT_FALSE(rb.isSleeping());
  step();
  // Checked again after a step: the count towards sleep must start afresh, or the body would doze
  // off at once. The position check shows that the wake-up caused real motion.
  EXPECT_FALSE(rb.isSleeping());
  EXPECT_NE(o.transform().position(), Vec3(0));
}

INSTANTIATE_TEST_SUITE_P(Ways, Waking,
                         ::testing::Values(WakeCase{"Force", [](Rigidbody& b) { b.addForce(Vec3(0, 0, 100)); }},
                                           WakeCase{"Velocity", [](Rigidbody& b) { b.setVelocity(Vec3(1, 0, 0)); }},
                                           WakeCase{"Move", [](Rigidbody& b) { b.movePosition(Vec3(2, 0, 0)); }},
                                           WakeCase{"WakeUpThenGravity",
                                                    [](Rigidbody& b) {
                                                      // Gravity gives the woken body something to do;
                                                      // waking it alone would leave it at the origin and
                                                      // fail the position check.
                                                      b.setUseGravity(true);
                                                      b.wakeUp();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyRestingOnTheFloorFallsAsleepAndStaysPut) {
  GameObject& floor = object("Floor", Vec3(0, -0.5f, 0));
  box(floor, Vec3(10, 1, 10));
  GameObject& crate = object("Crate", Vec3(0, 0.5f, 0));
  Rigidbody& rb = body(crate);
  rb.setUseGravity(true);
  box(crate);
  step(100);
  EXPECT_TRUE(rb.isSleeping());
  float y = crate.transform().position().y;
  EXPECT_NEAR(y, 0.5f, 0.05f);
  step(50);
  // Compared exactly, because even a tiny sinking or jitter would mean the body is still being
  // simulated.
  EXPECT_EQ(crate.transform().position().y, y);
}

TEST_F(PhysicsTest, ASleepingBodyIsWokenByABodyThatHitsIt) {
  GameObject& target = object("Target");
  Rigidbody& sleeper = body(target);
  box(target);
  step(Rigidbody::kSleepSteps);
  ASSERT_TRUE(sleeper.isSleeping());
  GameObject& ball = object("Ball", Vec3(-3, 0, 0));
  Rigidbody& hitter = body(ball);
  sphere(ball);
  // The gap is 2 and the ball covers 0.2 per step, so it hits after about ten steps and leaves
  // some twenty for the push to show.
  hitter.setVelocity(Vec3(10, 0, 0));
  step(30);
  EXPECT_FALSE(sleeper.isSleeping());
  EXPECT_GT(target.transform().position().x, 0.1f);
}

}  // namespace
