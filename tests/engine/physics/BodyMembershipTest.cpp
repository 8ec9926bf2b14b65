/*
 * Checks which rigidbody a collider counts towards when objects are nested, moved, added,
 * reparented or have their body switched off. The crate cases drop a body with no collider of its
 * own and read membership from the height at which it comes to rest. The other two use a listening
 * trigger zone and attachedRigidbody() instead.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

// A crate whose only solid collider hangs below its origin on a child object.
struct HangingCrate : PhysicsTest {
  GameObject* crate = nullptr;
  GameObject* foot = nullptr;
  Rigidbody* rb = nullptr;

  void SetUp() override {
    GameObject& floor = object("Floor", Vec3(0, -0.5f, 0));
    box(floor, Vec3(20, 1, 20));  // top at y 0
    crate = &object("Crate", Vec3(0, 4, 0));
    rb = &body(*crate);
    rb->setUseGravity(true);
    rb->setFreezeRotation(true);
    // The unit box centred 1 below the crate puts the lowest solid point 1.5 below the crate's
    // origin, which is the resting height expected.
    foot = &child(*crate, "Foot", Vec3(0, -1, 0));
    box(*foot);
  }
  float restingHeight() {
    // 150 steps are 3 seconds, ample for a fall that takes under one second, so the height read is
    // the settled one.
    step(150);
    return crate->transform().position().y;
  }
};

TEST_F(HangingCrate, ChildColliderIsPartOfTheBodysShape) {
  EXPECT_NEAR(restingHeight(), 1.5f, 0.05f);  // the foot's bottom on the floor
}

TEST_F(HangingCrate, MovingTheChildReshapesTheBody) {
  // A few steps first, so that the move has to reach a body already being simulated with the old
  // shape.
  step(5);
  foot->transform().setLocalPosition(Vec3(0, -2, 0));
  EXPECT_NEAR(restingHeight(), 2.5f, 0.05f);
}

TEST_F(HangingCrate, ColliderAddedUnderTheBodyLaterJoinsIt) {
  // The leg's bottom is 3.5 below the crate, so it lands before the foot, whose bottom is at 1.5.
  GameObject& leg = child(*crate, "Leg", Vec3(0, -3, 0));
  box(leg);
  EXPECT_NEAR(restingHeight(), 3.5f, 0.05f);
}

TEST_F(PhysicsTest, ReparentedColliderFollowsItsNewBody) {
  GameObject& zone = object("Zone", Vec3(0, 0, 10));
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& shark = object("Shark");
  Rigidbody& rb = body(shark);
  GameObject& fin = object("Fin", Vec3(0, 1, 0));
  sphere(fin, 0.25f);
  step();
  fin.setParent(&shark);
  EXPECT_EQ(fin.getComponent<Collider>()->attachedRigidbody(), &rb);
  rb.setVelocity(Vec3(0, 0, 500));  // 10 per step
  step();
  EXPECT_NEAR(fin.transform().position().z, 10, 1e-4);
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fin"}));
}

TEST_F(PhysicsTest, DisablingTheBodyLeavesItsCollidersStatic) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish");
  Rigidbody& rb = body(fish);
  sphere(fish, 0.25f);
  step();
  ASSERT_EQ(takeEvents(), (Events{"Zone enter Fish"}));
  rb.setEnabled(false);
  step();
  // A static trigger and a static collider raise nothing, so the pair ends.
  EXPECT_EQ(takeEvents(), (Events{"Zone exit Fish"}));
  EXPECT_EQ(fish.getComponent<Collider>()->attachedRigidbody(), nullptr);
  rb.setEnabled(true);
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fish"}));
}

}  // namespace
