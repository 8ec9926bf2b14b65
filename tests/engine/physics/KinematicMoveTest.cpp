/*
 * Checks how moves asked of a body, or made directly on a transform, take effect in the physics
 * step. A kinematic body stores its target and reaches it during the step, after the components'
 * physicsStep callbacks, while a dynamic body jumps and goes on with its velocity. Trigger events
 * and the positions after step() show when a move counted.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

// Records where its object stands when its physics-step callback runs, before the simulation.
class StepWatcher : public Component {
 public:
  static constexpr const char* kTypeName = "StepWatcher";
  std::vector<Vec3> seen;
  void physicsStep() override { seen.push_back(transform().position()); }
};

TEST_F(PhysicsTest, KinematicMoveWaitsForTheStepAndTheLastTargetWins) {
  GameObject& door = object("Door");
  Rigidbody& rb = body(door, Body::Kinematic);
  box(door);
  auto* watcher = door.addComponent<StepWatcher>();
  step();
  // This target is replaced by the next call before the step, so the door never visits x 5.
  rb.movePosition(Vec3(5, 0, 0));
  rb.movePosition(Vec3(1, 2, 3));
  rb.moveRotation(fromEuler(Vec3(0, 90, 0)));
  EXPECT_TRUE(near(door.transform().position(), Vec3(0)));
  step();
  EXPECT_TRUE(near(watcher->seen.back(), Vec3(0))) << "still in place while the step's callbacks run";
  EXPECT_TRUE(near(door.transform().position(), Vec3(1, 2, 3)));
  EXPECT_NEAR(door.transform().eulerAngles().y, 90, 1e-3);
  step();
  EXPECT_TRUE(near(door.transform().position(), Vec3(1, 2, 3))) << "a move is used once";
}

TEST_F(PhysicsTest, KinematicMoveIntoATriggerEntersOnThatStep) {
  GameObject& zone = object("Zone", Vec3(10, 0, 0));
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& boat = object("Boat");
  Rigidbody& rb = body(boat, Body::Kinematic);
  box(boat);
  step();
  // At x 9 the boat spans 8.5 to 9.5 and so reaches into the zone, which starts at 9.
  rb.movePosition(Vec3(9, 0, 0));
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Boat"}));
}

TEST_F(PhysicsTest, MoveOnADynamicBodyTeleportsAndKeepsItsVelocity) {
  GameObject& o = object("O");
  Rigidbody& rb = body(o);
  rb.setVelocity(Vec3(0, 0, 1));
  rb.movePosition(Vec3(4, 0, 0));
  step();
  // The jump to x 4 comes first, then the kept velocity adds 1 * 0.02 along Z in the same step.
  EXPECT_TRUE(near(o.transform().position(), Vec3(4, 0, 0.02f)));
  EXPECT_TRUE(near(rb.velocity(), Vec3(0, 0, 1)));
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
  GameObject& pusher = object("Pusher");
  Rigidbody& k = body(pusher, Body::Kinematic);
  box(pusher);
  // The gap between the two facing sides is 0.05, so contact begins at about the first move.
  GameObject& crate = object("Crate", Vec3(1.05f, 0, 0));
  Rigidbody& c = body(crate);
  box(crate);
  for (int i = 1; i <= 20; ++i) {
    k.movePosition(Vec3(0.05f * i, 0, 0));
    step();
  }
  // The pusher ends at x 1 with its front at 1.5, so a crate that was pushed ahead has its centre
  // near 2. The lower bound leaves room for contact slack.
  EXPECT_GT(crate.transform().position().x, 1.5f);
  EXPECT_GT(c.velocity().x, 0);
}

TEST_F(PhysicsTest, TransformMovedByAScriptIsSeenByTheNextStep) {
  GameObject& zone = object("Zone", Vec3(10, 0, 0));
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish");
  body(fish);
  sphere(fish, 0.25f);
  step();
  fish.transform().setPosition(Vec3(10, 0, 0));
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fish"}));
  zone.transform().setPosition(Vec3(-10, 0, 0));  // a static trigger moved by a script
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone exit Fish"}));
}

}  // namespace
