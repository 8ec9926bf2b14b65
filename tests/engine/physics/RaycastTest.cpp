/*
 * Checks which collider a ray reports and with what distance, normal, body and transform. The
 * fixture puts a box at z 5 in front of a sphere at z 10, and most rays run from the origin along
 * Z. Many tests never call step(), and others change a transform or shape after one, so a query
 * has to use the present state of the objects and not that of the last step.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

struct RaycastTest : PhysicsTest {
  // The trailing underscore keeps the member from hiding the near() comparison inside the tests.
  GameObject* near_ = nullptr;
  GameObject* far_ = nullptr;
  void SetUp() override {
    near_ = &object("Near", Vec3(0, 0, 5));
    box(*near_);  // front face at z 4.5
    far_ = &object("Far", Vec3(0, 0, 10));
    sphere(*far_, 1);  // front at z 9
  }
};

TEST_F(RaycastTest, ReportsTheNearestHitWithItsDetails) {
  // The direction has length 2, yet the distance is in world units: 4.5, not 2.25 direction
  // lengths.
  auto hit = world.raycast(Vec3(0, 0, 0), Vec3(0, 0, 2));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-5);
  EXPECT_TRUE(near(hit->point, Vec3(0, 0, 4.5f)));
  EXPECT_TRUE(near(hit->normal, Vec3(0, 0, -1)));
  EXPECT_EQ(hit->collider, near_->getComponent<Collider>());
  // With no body on the object the hit has a null rigidbody, and its transform is the collider's
  // own.
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_EQ(hit->transform, &near_->transform());
}

TEST_F(RaycastTest, StopsAtMaxDistance) {
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, 1), 4.4f));
  EXPECT_TRUE(world.raycast(Vec3(0), Vec3(0, 0, 1), 4.6f));
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, -1)));
}

TEST_F(RaycastTest, OriginInsideAColliderSkipsThatCollider) {
  // The ray starts at the box's centre, so the first hit is the sphere's front: 9 - 5 = 4.
  auto hit = world.raycast(Vec3(0, 0, 5), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far_->getComponent<Collider>());
  EXPECT_NEAR(hit->distance, 4, 1e-4);
  EXPECT_TRUE(near(hit->normal, Vec3(0, 0, -1)));
}

TEST_F(RaycastTest, TriggersAreHitUnlessExcluded) {
  near_->getComponent<Collider>()->setTrigger(true);
  EXPECT_EQ(world.raycast(Vec3(0), Vec3(0, 0, 1))->collider, near_->getComponent<Collider>());
  // Leaving triggers out lets the ray go on to what lies behind them; it does not end the search.
  EXPECT_EQ(world.raycast(Vec3(0), Vec3(0, 0, 1), PhysicsWorld::kInfinity, false)->collider,
            far_->getComponent<Collider>());
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNeverHit) {
  near_->getComponent<Collider>()->setEnabled(false);
  EXPECT_EQ(world.raycast(Vec3(0), Vec3(0, 0, 1))->collider, far_->getComponent<Collider>());
  far_->setActive(false);
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, 1)));
  // Activation counts at once, with no step needed before the next query.
  far_->setActive(true);
  EXPECT_TRUE(world.raycast(Vec3(0), Vec3(0, 0, 1)));
}

TEST_F(RaycastTest, SeesATransformMovedSinceTheLastStep) {
  step();
  // The front face is now at z 1.5, while the last step saw it at 4.5.
  near_->transform().setPosition(Vec3(0, 0, 2));
  auto hit = world.raycast(Vec3(0), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-5);
}

TEST_F(RaycastTest, SeesAColliderCarriedByAMovedParentAndAShapeChangedSinceTheLastStep) {
  GameObject& raft = object("Raft", Vec3(0, 5, 0));
  // The buoy starts at y 5, off the ray, so it can be hit only if the raft's later move is seen.
  SphereCollider& buoy = sphere(child(raft, "Buoy", Vec3(0, 0, 2)), 0.5f);
  step();
  raft.transform().setPosition(Vec3(0, 0, 0));  // the buoy now sits at z 2, before the box
  auto hit = world.raycast(Vec3(0), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-5);
  // The front moves from 2 - 0.5 = 1.5 to 2 - 1 = 1, again without a step.
  buoy.setRadius(1);
  hit = world.raycast(Vec3(0), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1, 1e-5);
}

TEST_F(RaycastTest, HitOnABodysChildColliderReportsTheBody) {
  GameObject& boat = object("Boat", Vec3(0, 0, 2));
  Rigidbody& rb = body(boat, Body::Kinematic);
  GameObject& hull = child(boat, "Hull", Vec3(0, 0, 0.5f));
  CapsuleCollider* c = hull.addComponent<CapsuleCollider>();
  c->setDirection(0);  // lying across the ray: its side faces the ray at z 2.5 - 0.5
  auto hit = world.raycast(Vec3(0), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2, 1e-5);
  EXPECT_EQ(hit->collider, c);
  EXPECT_EQ(hit->rigidbody, &rb);
  // When the collider belongs to a body the hit gives the body's transform, not that of the child
  // holding the collider.
  EXPECT_EQ(hit->transform, &boat.transform());
}

TEST_F(RaycastTest, SlantedRaysMeetSpheresAndCapsuleCaps) {
  far_->setActive(false);
  near_->setActive(false);
  GameObject& ball = object("Ball", Vec3(3, 4, 0));
  sphere(ball, 1);
  // The ball's centre is 5 away, so the distance is 5 - 1 = 4, and the normal points back along
  // the ray: -(3, 4, 0) / 5.
  auto hit = world.raycast(Vec3(0), Vec3(3, 4, 0));  // not normalised
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4, 1e-4);
  EXPECT_TRUE(near(hit->normal, Vec3(-0.6f, -0.8f, 0)));
  ball.setActive(false);

  GameObject& post = object("Post", Vec3(0, 10, 0));
  post.addComponent<CapsuleCollider>();  // upright, bottom cap's lowest point at y 9
  hit = world.raycast(Vec3(0), Vec3(0, 1, 0));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9, 1e-4);
  EXPECT_TRUE(near(hit->normal, Vec3(0, -1, 0)));
}

TEST_F(RaycastTest, RotatedAndScaledBoxesAreHitOnTheirRealFaces) {
  // Turned by 45 degrees, the unit box reaches half its diagonal, about 0.707, towards the ray.
  near_->transform().setEulerAngles(Vec3(0, 45, 0));
  auto hit = world.raycast(Vec3(0), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(0.5f), 1e-4);  // it meets the corner edge
  near_->transform().setEulerAngles(Vec3(0));
  // The depth becomes 3, so the front face is at 5 - 1.5 = 3.5.
  near_->transform().setLocalScale(Vec3(1, 1, 3));
  EXPECT_NEAR(world.raycast(Vec3(0), Vec3(0, 0, 1))->distance, 3.5f, 1e-4);
}

TEST_F(RaycastTest, MeaninglessRaysHitNothing) {
  // A plain ray from here along Z would hit the box, so an empty result comes from the bad
  // argument: a zero direction, a range of zero or less, or a NaN.
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0)));
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, 1), 0));
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, 1), -5));
  EXPECT_FALSE(world.raycast(Vec3(0), Vec3(0, 0, std::nanf(""))));
  EXPECT_FALSE(world.raycast(Vec3(std::nanf(""), 0, 0), Vec3(0, 0, 1)));
}

}  // namespace
