/*
 * Pins the numbers one physics step produces for drag, force modes, gravity, spin limits, frozen
 * axes and explosions. The tests build a body with the fixture, apply a push or a velocity, call
 * step() and compare the result. The step lasts 0.02 seconds, so an acceleration of 5 becomes a
 * velocity of 0.1. Forces are gathered until the step and then cleared, so a lasting push has to
 * be added again before each step.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

// Expected is the speed along X after one step from 10, that is 10 * (1 - drag * 0.02). Drag 25
// gives 10 * 0.5 = 5.
struct DragCase {
  float drag;
  float expected;
};

class Drag : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, ScalesVelocityByOneMinusDragTimesStep) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  sphere(o);
  rb.setDrag(GetParam().drag);
  rb.setAngularDrag(GetParam().drag);
  rb.setVelocity(Vec3(10, 0, 0));
  rb.setAngularVelocity(Vec3(0, 5, 0));
  step();
  EXPECT_TRUE(near(rb.velocity(), Vec3(GetParam().expected, 0, 0)));
  // The spin starts at 5, half the linear speed, and the same factor applies, so half the expected
  // value is right.
  EXPECT_TRUE(near(rb.angularVelocity(), Vec3(0, GetParam().expected / 2, 0)));
  // The position moves by the already damped velocity: with drag 1 it is 9.8 * 0.02 = 0.196, not
  // 0.2.
  EXPECT_TRUE(near(o.transform().position(), Vec3(GetParam().expected * 0.02f, 0, 0)));
}

// Drag 50 brings the factor to exactly 0. Drag 60 would make it -0.2, and the velocity must stop
// at 0 instead of reversing. The case names use the integer part of the drag, so two values
// sharing it would clash.
INSTANTIATE_TEST_SUITE_P(Laws, Drag,
                         ::testing::Values(DragCase{0, 10}, DragCase{1, 9.8f}, DragCase{25, 5}, DragCase{50, 0},
                                           DragCase{60, 0}),
                         [](const auto& info) { return "Drag" + std::to_string(int(info.param.drag)); });

// Acceleration ignores mass: 5 * 0.02 = 0.1. Force divides by it: 5 / 10 * 0.02 = 0.01. Impulse
// divides by mass but not by time: 5 / 10 = 0.5. VelocityChange uses neither and gives 5.
struct ModeCase {
  ForceMode mode;
  float mass;
  float expected;  // velocity after one step of pushing 5 along X
};

class Modes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, TurnAForceIntoVelocityAtTheNextStepOnly) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  rb.setMass(GetParam().mass);
  rb.addForce(Vec3(5, 0, 0), GetParam().mode);
  EXPECT_TRUE(near(rb.velocity(), Vec3(0))) << "nothing before the step";
  step();
  EXPECT_TRUE(near(rb.velocity(), Vec3(GetParam().expected, 0, 0), 1e-5f));
  step();
  EXPECT_TRUE(near(rb.velocity(), Vec3(GetParam().expected, 0, 0), 1e-5f)) << "forces are cleared by the step";
}

INSTANTIATE_TEST_SUITE_P(ForceModes, Modes,
                         ::testing::Values(ModeCase{ForceMode::Acceleration, 1, 0.1f},
                                           ModeCase{ForceMode::Acceleration, 10, 0.1f},
                                           ModeCase{ForceMode::Force, 1, 0.1f}, ModeCase{ForceMode::Force, 10, 0.01f},
                                           ModeCase{ForceMode::Impulse, 10, 0.5f},
                                           ModeCase{ForceMode::VelocityChange, 10, 5}));

TEST_F(PhysicsTest, AccelerationEveryStepGainsTheSameOnAnyMass) {
  Rigidbody& light = body(object("Light"));
  Rigidbody& heavy = body(object("Heavy", Vec3(5, 0, 0)));
  heavy.setMass(10);
  for (int i = 1; i <= 3; ++i) {
    light.addForce(Vec3(0, 0, 5), ForceMode::Acceleration);
    heavy.addForce(Vec3(0, 0, 5), ForceMode::Acceleration);
    step();
    EXPECT_NEAR(light.velocity().z, 0.1f * i, 1e-5);
    EXPECT_NEAR(heavy.velocity().z, 0.1f * i, 1e-5);
  }
}

TEST_F(PhysicsTest, GravityActsOnlyWhenOnAndNeverOnKinematicBodies) {
  Rigidbody& falling = body(object("Falling"));
  falling.setUseGravity(true);
  Rigidbody& floating = body(object("Floating", Vec3(3, 0, 0)));
  GameObject& k = object("Kinematic", Vec3(6, 0, 0));
  Rigidbody& kinematic = body(k, Body::Kinematic);
  kinematic.setUseGravity(true);
  // The kinematic body gets gravity, a force and a velocity, and must still not move. Even the
  // velocity of 1 would shift it by 0.02, well over the tolerance of near().
  kinematic.addForce(Vec3(100, 0, 0));
  kinematic.setVelocity(Vec3(1, 0, 0));
  step();
  EXPECT_TRUE(near(falling.velocity(), Vec3(0, -9.81f * 0.02f, 0)));
  EXPECT_TRUE(near(floating.velocity(), Vec3(0)));
  EXPECT_TRUE(near(k.transform().position(), Vec3(6, 0, 0)));
}

TEST_F(PhysicsTest, AngularSpeedIsCappedAtItsMaximum) {
  Rigidbody& rb = body(object("Spinner"));
  sphere(rb.gameObject());
  // Without angular drag the cap is the sole thing that can lower the spin of 20.
  rb.setAngularDrag(0);
  rb.setAngularVelocity(Vec3(0, 20, 0));
  step();
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 7, 1e-4);
  rb.setMaxAngularVelocity(50);
  // The first step has already cut the spin to 7, and raising the cap does not bring it back, so
  // it is set again.
  rb.setAngularVelocity(Vec3(0, 20, 0));
  step();
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 20, 1e-4);
}

TEST_F(PhysicsTest, FrozenRotationIgnoresTorqueAndSpin) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  box(o);
  rb.setFreezeRotation(true);
  rb.addTorque(Vec3(0, 100, 0));
  rb.setAngularVelocity(Vec3(1, 0, 0));
  step(5);
  EXPECT_TRUE(near(rb.angularVelocity(), Vec3(0)));
  // Exact equality is meant: a frozen rotation is left untouched, not merely kept close.
  EXPECT_EQ(o.transform().rotation(), kIdentityQuat);

  // This replaces the whole mask, so Y and Z may turn again, and one frozen axis is not enough for
  // freezeRotation() to report true.
  rb.setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezePositionY);
  EXPECT_FALSE(rb.freezeRotation());
  rb.setAngularVelocity(Vec3(1, 1, 0));
  rb.setVelocity(Vec3(1, 1, 0));
  step();
  EXPECT_NEAR(rb.angularVelocity().x, 0, 1e-6);
  // The free axis still loses the default angular drag of 0.05: 1 - 0.05 * 0.02 = 0.999.
  EXPECT_NEAR(rb.angularVelocity().y, 1 - 0.05f * 0.02f, 1e-4);
  EXPECT_TRUE(near(rb.velocity(), Vec3(1, 0, 0)));
}

// The speed gained is 10 * (1 - d / radius) * 0.02, where d runs from the blast centre to the
// nearest point of the collider. For a sphere at x 3, d is 2.5, so radius 5 leaves half the force
// and gives 0.1.
struct ExplosionCase {
  const char* name;
  Vec3 bodyAt;
  float radius;
  float upwards;
  Vec3 expected;  // velocity after one step; force 10, sphere of radius 0.5, mass 1
};

class Explosion : public PhysicsTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosion, PushesFromTheCentreWithLinearFalloff) {
  GameObject& o = object("O", GetParam().bodyAt);
  Rigidbody& rb = body(o);
  sphere(o, 0.5f);
  rb.addExplosionForce(10, Vec3(0), GetParam().radius, GetParam().upwards);
  step();
  EXPECT_TRUE(near(rb.velocity(), GetParam().expected, 1e-5f));
  // With a lifted push the line of force no longer runs through the sphere's centre, so the spin
  // is left unchecked there.
  if (GetParam().upwards == 0) {
    EXPECT_TRUE(near(rb.angularVelocity(), Vec3(0))) << "a push through a sphere's centre does not turn it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Explosion,
    ::testing::Values(ExplosionCase{"NearestPointHalfway", {3, 0, 0}, 5, 0, {0.1f, 0, 0}},
                      ExplosionCase{"BeyondRadius", {6.5f, 0, 0}, 5, 0, {0, 0, 0}},
                      ExplosionCase{"RadiusZeroIsFullStrength", {20.5f, 0, 0}, 0, 0, {0.2f, 0, 0}},
                      // The centre counts as 2.5 lower: the push leans up at 45 degrees; d stays 2.5.
                      ExplosionCase{"UpwardsModifier", {3, 0, 0}, 5, 2.5f, {0.0707107f, 0.0707107f, 0}},
                      // The centre lies inside the sphere: the push acts on the centre of mass, d 0.2.
                      ExplosionCase{"CentreInsideUsesCentreOfMass", {0.2f, 0, 0}, 5, 0, {0.192f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ExplosionActsAtTheNearestPointOfABoxAndTurnsIt) {
  GameObject& o = object("O", Vec3(3, 1, 0));
  Rigidbody& rb = body(o);
  box(o);  // nearest point to the origin is the edge at (2.5, 0.5, z)
  rb.addExplosionForce(10, Vec3(0), 5);
  step();
  Vec3 point(2.5f, 0.5f, 0);
  float d = glm::length(point);
  // The same falloff worked out by hand: d is about 2.55, so about 0.49 of the force remains and
  // the speed is about 0.098.
  Vec3 expected = point / d * 10.f * (1 - d / 5) * 0.02f;
  EXPECT_TRUE(near(rb.velocity(), expected, 1e-5f));
  // The line from the origin through the edge passes x 3 at y 0.6, below the box's centre at y 1,
  // so the push also turns it about Z.
  EXPECT_GT(std::abs(rb.angularVelocity().z), 1e-3f);
}

TEST_F(PhysicsTest, ExplosionSkipsInactiveAndKinematicBodies) {
  GameObject& off = object("Off", Vec3(1, 0, 0));
  Rigidbody& offBody = body(off);
  off.setActive(false);
  // Radius 0 means full strength, so a push that was not skipped would show clearly. One given
  // while the object is inactive is dropped, not saved for its return.
  offBody.addExplosionForce(10, Vec3(0), 0);
  off.setActive(true);
  GameObject& k = object("K", Vec3(-1, 0, 0));
  Rigidbody& kb = body(k, Body::Kinematic);
  kb.addExplosionForce(10, Vec3(0), 0);
  step();
  EXPECT_TRUE(near(offBody.velocity(), Vec3(0)));
  EXPECT_TRUE(near(k.transform().position(), Vec3(-1, 0, 0)));
}

}  // namespace
