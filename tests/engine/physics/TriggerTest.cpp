/*
 * Checks when trigger pairs begin and end, who is told, and in what order. TriggerLog components
 * write the callbacks into the fixture's list, and the tests compare that list after chosen steps.
 * Table-driven cases cover the pairing of body kinds, the ways an object can leave the world, and
 * the exact overlap of shapes. Others cover child colliders, scaling, template copies and the
 * limit on pairs per collider. Movement out of a trigger gives an exit, whereas deactivating,
 * disabling or destroying a collider ends its pairs silently.
 */
#include <algorithm>
#include <map>

#include "PhysicsFixture.h"
#include "engine/physics/TriggerBroadphase.h"

using namespace eng;
using namespace phys_test;

namespace {

// What a collider is in the pairing rule: the kind of body it hangs on and whether it is a
// trigger. The six constants below are all the combinations.
struct Role {
  Body body;
  bool trigger;
};
constexpr Role kStaticCollider{Body::Static, false};
constexpr Role kStaticTrigger{Body::Static, true};
constexpr Role kKinematicCollider{Body::Kinematic, false};
constexpr Role kKinematicTrigger{Body::Kinematic, true};
constexpr Role kDynamicCollider{Body::Dynamic, false};
constexpr Role kDynamicTrigger{Body::Dynamic, true};

// The rule behind the events column: at least one side is a trigger and at least one side has a
// body. Two static sides raise nothing even if both are triggers, and two plain colliders raise
// nothing whatever their bodies.
struct MatrixRow {
  const char* name;
  Role a;
  Role b;
  bool events;
};

class TriggerMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixRow> {};

TEST_P(TriggerMatrix, RaisesEnterOnBothSidesExactlyWhenThePairingRuleAllows) {
  const MatrixRow& row = GetParam();
  auto make = [&](const char* name, Role role, Vec3 at) {
    GameObject& o = object(name, at);
    // A static role gets no Rigidbody at all, because body() would otherwise make it a dynamic
    // one.
    if (role.body != Body::Static) body(o, role.body);
    sphere(o, 0.5f, role.trigger);
    listen(o);
  };
  make("A", row.a, Vec3(0));
  // Two spheres of radius 0.5 with centres 0.6 apart overlap by 0.4.
  make("B", row.b, Vec3(0.6f, 0, 0));
  step();
  Events got = takeEvents();
  // Which side hears first depends on the roles and is tested elsewhere, so the order is taken out
  // of the comparison here.
  std::sort(got.begin(), got.end());
  if (row.events) {
    EXPECT_EQ(got, (Events{"A enter B", "B enter A"}));
  } else {
    // The message is built only on failure, when the list has a first entry to show.
    EXPECT_TRUE(got.empty()) << got.front();
  }
  // The overlapping trigger pairs stay in place, so further steps must add neither a second enter
  // nor an exit.
  step(3);
  EXPECT_TRUE(events.empty()) << "an overlap raises enter once";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerMatrix,
    ::testing::Values(MatrixRow{"StaticTriggerStaticCollider", kStaticTrigger, kStaticCollider, false},
                      MatrixRow{"StaticTriggerStaticTrigger", kStaticTrigger, kStaticTrigger, false},
                      MatrixRow{"StaticTriggerKinematicCollider", kStaticTrigger, kKinematicCollider, true},
                      MatrixRow{"StaticTriggerKinematicTrigger", kStaticTrigger, kKinematicTrigger, true},
                      MatrixRow{"StaticTriggerDynamicCollider", kStaticTrigger, kDynamicCollider, true},
                      MatrixRow{"StaticTriggerDynamicTrigger", kStaticTrigger, kDynamicTrigger, true},
                      MatrixRow{"KinematicTriggerStaticCollider", kKinematicTrigger, kStaticCollider, true},
                      MatrixRow{"KinematicTriggerKinematicCollider", kKinematicTrigger, kKinematicCollider, true},
                      MatrixRow{"KinematicTriggerKinematicTrigger", kKinematicTrigger, kKinematicTrigger, true},
                      MatrixRow{"KinematicTriggerDynamicCollider", kKinematicTrigger, kDynamicCollider, true},
                      MatrixRow{"KinematicTriggerDynamicTrigger", kKinematicTrigger, kDynamicTrigger, true},
                      MatrixRow{"DynamicTriggerStaticCollider", kDynamicTrigger, kStaticCollider, true},
                      MatrixRow{"DynamicTriggerStaticTrigger", kDynamicTrigger, kStaticTrigger, true},
                      MatrixRow{"DynamicTriggerKinematicCollider", kDynamicTrigger, kKinematicCollider, true},
                      MatrixRow{"DynamicTriggerDynamicCollider", kDynamicTrigger, kDynamicCollider, true},
                      MatrixRow{"DynamicTriggerDynamicTrigger", kDynamicTrigger, kDynamicTrigger, true},
                      MatrixRow{"KinematicColliderKinematicCollider", kKinematicCollider, kKinematicCollider, false},
                      MatrixRow{"KinematicColliderStaticCollider", kKinematicCollider, kStaticCollider, false},
                      MatrixRow{"DynamicColliderKinematicCollider", kDynamicCollider, kKinematicCollider, false},
                      MatrixRow{"DynamicColliderStaticCollider", kDynamicCollider, kStaticCollider, false},
                      MatrixRow{"DynamicColliderDynamicCollider", kDynamicCollider, kDynamicCollider, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one body with a solid collider of its own and a trigger on a child as it passes through
// a third trigger. An event reaches the object holding the collider and the object holding its
// body, but just once if they are the same.
TEST_F(PhysicsTest, EachSideHearsOnItsColliderAndBodyObjectsOnceEvenWhenDisabled) {
  GameObject& shark = object("Shark", Vec3(0, 0, -3));
  Rigidbody& rb = body(shark);
  sphere(shark, 0.5f);  // the body's own collider
  // Disabled on purpose: a listener that is switched off still gets its callbacks, so Shark lines
  // are expected below.
  listen(shark).setEnabled(false);
  GameObject& jaw = child(shark, "Jaw", Vec3(0, 0, 1));
  sphere(jaw, 0.3f, true);
  listen(jaw);
  GameObject& meat = object("Meat", Vec3(0, 0, 0));
  box(meat, Vec3(0.5f), true);
  listen(meat);

  // The jaw's front is at z -1.7 and the meat begins at -0.25, so nothing touches yet.
  step();
  EXPECT_TRUE(takeEvents().empty());
  // 1.5 per step: the jaw reaches the meat after one step; then it has passed it and the body is there.
  rb.setVelocity(Vec3(0, 0, 75));
  // The jaw is now at z -0.5 and its front at -0.2, just inside the meat, while the body's own
  // sphere ends at -1. Shark hears because the jaw belongs to its body, and the meat is told of
  // Jaw, the collider's object.
  step();
  // Two triggers: the one registered first (the jaw) hears first. A trigger hears before a plain collider.
  EXPECT_EQ(takeEvents(), (Events{"Jaw enter Meat", "Shark enter Meat", "Meat enter Jaw"}));
  // The body is at z 0 and the jaw at 1, beyond the meat. One step thus ends a pair and begins
  // another, and the exits come before the enters.
  step();
  EXPECT_EQ(takeEvents(),
            (Events{"Jaw exit Meat", "Shark exit Meat", "Meat exit Jaw", "Meat enter Shark", "Shark enter Meat"}));
}

TEST_F(PhysicsTest, LeavingATriggerRaisesExitOnceOnBothSides) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish", Vec3(0.5f, 0, 0));
  Rigidbody& rb = body(fish);
  sphere(fish, 0.25f);
  listen(fish);
  step();
  takeEvents();
  // The speed of 100 moves the fish 2 in one step, from 0.5 to 2.5, well past the zone's side at x
  // 1.
  rb.setVelocity(Vec3(100, 0, 0));
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone exit Fish", "Fish exit Zone"}));
  step(2);
  // The pair is forgotten with its exit, so staying outside raises nothing more.
  EXPECT_TRUE(events.empty());
}

// A way to take a collider out of the world and, where there is one, the way to bring it back.
struct LeaveCase {
  const char* name;
  std::function<void(GameObject& fish, Collider& c)> leave;
  std::function<void(GameObject& fish, Collider& c)> comeBack;  // empty: it does not come back
};

class LeavingTheWorld : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, RaisesNoExitAndEntersAgainOnReturn) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish");
  body(fish);
  Collider& c = sphere(fish, 0.25f);
  listen(fish);
  step();
  // Both sides listen, so the one overlap gives two enters. Without them the silence checked below
  // would prove nothing.
  ASSERT_EQ(takeEvents().size(), 2u);

  GetParam().leave(fish, c);
  step(3);
  // No exit is raised, unlike for a fish that swims out. The pair must be dropped all the same, or
  // the return could not raise a new enter.
  EXPECT_TRUE(takeEvents().empty());
  // The destroyed case has an empty function and stops here, before the references to the fish and
  // its collider would be used again.
  if (!GetParam().comeBack) return;
  GetParam().comeBack(fish, c);
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fish", "Fish enter Zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWorld,
    ::testing::Values(LeaveCase{"Deactivated", [](GameObject& f, Collider&) { f.setActive(false); },
                                [](GameObject& f, Collider&) { f.setActive(true); }},
                      LeaveCase{"ColliderDisabled", [](GameObject&, Collider& c) { c.setEnabled(false); },
                                [](GameObject&, Collider& c) { c.setEnabled(true); }},
                      LeaveCase{"Destroyed", [](GameObject& f, Collider&) { f.engine().destroy(f); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledColliderNeverEnters) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish");
  body(fish);
  // Disabled before the first step, so the collider never gets as far as forming a pair.
  sphere(fish).setEnabled(false);
  step(3);
  EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsTest, ReceiverDeactivatedByAnEarlierCallbackOfTheStepIsSkipped) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(4), true);
  listen(zone);
  GameObject& first = object("First", Vec3(-1, 0, 0));
  body(first);
  sphere(first, 0.25f);
  GameObject& second = object("Second", Vec3(1, 0, 0));
  body(second);
  sphere(second, 0.25f);
  listen(second);
  // Switches Second off while this step's events are still being handed out, after the zone has
  // heard about First and before Second would hear its own enter.
  listen(first).onEnter = [&](Component&) { second.setActive(false); };

  step();
  // The zone still hears about Second: only the receiver's own object is checked.
  EXPECT_EQ(takeEvents(), (Events{"Zone enter First", "First enter Zone", "Zone enter Second"}));
  step();
  // First is still inside and raises nothing new, and Second left by deactivation, so it raises no
  // exit either.
  EXPECT_TRUE(takeEvents().empty());
}

TEST_F(PhysicsTest, ChildColliderFollowsItsFallingBodyIntoATrigger) {
  GameObject& crate = object("Crate", Vec3(0, 5, 0));
  Rigidbody& rb = body(crate);
  rb.setUseGravity(true);
  GameObject& sensor = child(crate, "Sensor", Vec3(0, -1, 0));
  sphere(sensor, 0.25f, true);
  listen(sensor);
  GameObject& pool = object("Pool", Vec3(0, 0, 0));
  box(pool, Vec3(4, 1, 4), true);

  int steps = 0;
  // Stops at the first event to catch the very step of contact. The limit of 200 keeps the loop
  // finite if no contact comes.
  while (events.empty() && steps < 200) {
    step();
    ++steps;
  }
  ASSERT_EQ(takeEvents(), (Events{"Sensor enter Pool"}));
  // The sensor's lowest point first reaches the pool's top (y 0.5) after falling 3.25.
  float fallen = 5 - crate.transform().position().y;
  // Contact before 3.25 would be too early. The upper bound allows one step of overshoot, since
  // after n steps the speed is 9.81 * n * 0.02 and a step covers 0.02 of that: about 0.16 for n =
  // 41.
  EXPECT_GE(fallen, 3.25f);
  EXPECT_LT(fallen, 3.25f + 9.81f * steps * 0.02f * 0.02f + 1e-3f);
  // The child must keep its place relative to the crate, so its transform has followed the
  // simulated body.
  EXPECT_NEAR(sensor.transform().position().y, crate.transform().position().y - 1, 1e-4);
}

// Swimmers carry their triggers without a body: they move by their transforms (or their group's) and
// are met only by bodies, however far a single step takes them.
TEST_F(PhysicsTest, TriggersMovedWithoutABodyMeetBodiesButNeverEachOther) {
  GameObject& shark = object("Shark", Vec3(0, 0, 0));
  body(shark, Body::Kinematic);
  sphere(shark, 0.5f);
  listen(shark);
  GameObject& school = object("School", Vec3(100, 0, 0));
  // The fish's own transform is never touched again; it moves because its parent does, and the
  // physics has to notice that.
  GameObject& fish = child(school, "Fish", Vec3(0, 0, 3));
  sphere(fish, 0.5f, true);
  GameObject& diver = object("Diver", Vec3(-50, 0, 3));
  sphere(diver, 0.5f, true);
  step();
  ASSERT_TRUE(takeEvents().empty());

  school.transform().setPosition(Vec3(0, 0, -3));  // carries the fish onto the shark in one jump
  step();
  EXPECT_EQ(takeEvents(), (Events{"Shark enter Fish"}));
  diver.transform().setPosition(Vec3(0.2f, 0, 0));  // onto the fish and the shark
  step();
  // The shark is already paired with the fish and does not hear about it again; the diver is the
  // one new partner.
  EXPECT_EQ(takeEvents(), (Events{"Shark enter Diver"}));
  for (int i = 0; i < 30; ++i) {  // the school swims slowly away, leaving its padded box on the way
    school.transform().translate(Vec3(0.1f, 0, 0));
    step();
  }
  // The fish ends 3 away from the shark, and they part once the distance passes 1, the sum of the
  // radii. The diver stays on the shark, so no exit is raised for it.
  EXPECT_EQ(takeEvents(), (Events{"Shark exit Fish"}));
}

// Two shapes and a pose for the second. Most cases come as a near miss and a slight overlap of the
// same arrangement, so an answer based on bounding boxes or a wrong radius fails one of them.
struct ShapePairCase {
  const char* name;
  std::function<void(PhysicsTest&, GameObject&)> shapeA;  // A is a kinematic trigger at the origin
  std::function<void(PhysicsTest&, GameObject&)> shapeB;  // B is static
  Vec3 positionB;
  Vec3 eulerB;
  bool overlap;
};

class ShapePairs : public PhysicsTest, public ::testing::WithParamInterface<ShapePairCase> {};

TEST_P(ShapePairs, EnterOnlyWhenTheShapesThemselvesOverlap) {
  const ShapePairCase& c = GetParam();
  GameObject& a = object("A");
  body(a, Body::Kinematic);
  c.shapeA(*this, a);
  // Set after the shape is built, so the shape functions need not care which side they are for.
  // A's kinematic body and this flag satisfy the pairing rule, which leaves the shapes to decide.
  a.getComponent<Collider>()->setTrigger(true);
  listen(a);
  GameObject& b = object("B", c.positionB);
  b.transform().setEulerAngles(c.eulerB);
  c.shapeB(*this, b);
  step();
  // Only A listens, so an overlap gives one line and not two.
  EXPECT_EQ(events.size(), c.overlap ? 1u : 0u);
}

auto unitBox = [](PhysicsTest& t, GameObject& o) { t.box(o); };
auto ball = [](PhysicsTest& t, GameObject& o) { t.sphere(o, 0.5f); };
// The height of 2 counts the caps, so the tips are 1 from the centre.
auto upright = [](PhysicsTest&, GameObject& o) {  // radius 0.5, caps' centres at y = +-0.5
  auto* c = o.addComponent<CapsuleCollider>();
  c->setHeight(2);
};
auto lying = [](PhysicsTest&, GameObject& o) {  // along X
  auto* c = o.addComponent<CapsuleCollider>();
  c->setHeight(2);
  c->setDirection(0);
};

// The sphere by the corner is 0.4 off on two axes, or 0.566 from the edge, more than its radius.
// An upright capsule at y 1.55 ends at 0.55, above the cube's top at 0.5; at 1.45 it reaches 0.45.
// In the last case the lower cap's centre is at (0.3, 0.8), 0.854 from the ball's centre and less
// than the two radii together.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePairs,
    ::testing::Values(ShapePairCase{"BoxesApart", unitBox, unitBox, {1.05f, 0, 0}, {0, 0, 0}, false},
                      ShapePairCase{"BoxesOverlapping", unitBox, unitBox, {0.95f, 0, 0}, {0, 0, 0}, true},
                      // Turned 45 degrees, B's edge reaches 0.707 towards A: apart at 1.25, overlapping at 1.15.
                      ShapePairCase{"TurnedBoxApart", unitBox, unitBox, {1.25f, 0, 0}, {0, 45, 0}, false},
                      ShapePairCase{"TurnedBoxOverlapping", unitBox, unitBox, {1.15f, 0, 0}, {0, 45, 0}, true},
                      // The sphere's box overlaps the cube's corner region, the sphere does not.
                      ShapePairCase{"SphereByCubeCorner", unitBox, ball, {0.9f, 0.9f, 0}, {0, 0, 0}, false},
                      ShapePairCase{"SphereOnCubeFace", unitBox, ball, {0.95f, 0.2f, 0}, {0, 0, 0}, true},
                      ShapePairCase{"CapsuleCapAboveBox", unitBox, upright, {0, 1.55f, 0}, {0, 0, 0}, false},
                      ShapePairCase{"CapsuleCapIntoBox", unitBox, upright, {0, 1.45f, 0}, {0, 0, 0}, true},
                      ShapePairCase{"CapsuleSideByBox", unitBox, upright, {1.05f, 0, 0}, {0, 0, 0}, false},
                      ShapePairCase{"LyingCapsuleTipIntoBox", unitBox, lying, {1.45f, 0, 0}, {0, 0, 0}, true},
                      ShapePairCase{"LyingCapsuleTipOffBox", unitBox, lying, {1.55f, 0, 0}, {0, 0, 0}, false},
                      ShapePairCase{"CapsulesCrossingApart", upright, lying, {0, 1.55f, 0}, {0, 0, 0}, false},
                      ShapePairCase{"CapsulesCrossing", upright, lying, {0, 1.45f, 0}, {0, 0, 0}, true},
                      ShapePairCase{"SphereByCapsuleCap", ball, upright, {0, 1.55f, 0}, {0, 0, 0}, false},
                      ShapePairCase{"SphereIntoCapsuleCap", ball, upright, {0.3f, 1.3f, 0}, {0, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ScaledObjectScalesItsCollider) {
  GameObject& zone = object("Zone");
  zone.transform().setLocalScale(Vec3(4, 1, 1));
  box(zone, Vec3(1), true);  // 4 wide once scaled
  listen(zone);
  // Without the scale the zone would end at x 0.5; with it the side is at 2 and the fish at 1.8 is
  // inside.
  GameObject& fish = object("Fish", Vec3(1.8f, 0, 0));
  body(fish);
  sphere(fish, 0.1f);
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fish"}));
}

TEST_F(PhysicsTest, TurningATriggerOffEndsItsPairsWithAnExit) {
  GameObject& zone = object("Zone");
  Collider& c = box(zone, Vec3(2), true);
  listen(zone);
  GameObject& fish = object("Fish");
  body(fish);
  sphere(fish, 0.25f);
  step();
  takeEvents();
  // The shapes still overlap, but with no trigger left the pair is no longer allowed. It ends with
  // an exit, unlike when the collider itself is disabled.
  c.setTrigger(false);
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone exit Fish"}));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, CollidersOfOneBodyNeverTriggerEachOther) {
  GameObject& shark = object("Shark");
  body(shark);
  sphere(shark, 0.5f);
  listen(shark);
  // The mouth overlaps the body's own sphere, and by roles alone a dynamic trigger and a dynamic
  // collider would pair. Sharing one body is what rules it out.
  GameObject& mouth = child(shark, "Mouth", Vec3(0, 0, 0.3f));
  sphere(mouth, 0.5f, true);
  listen(mouth);
  step(2);
  EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

TEST_F(PhysicsTest, CopiesOfATemplateTakePartOnTheirOwn) {
  GameObject& zone = object("Zone");
  box(zone, Vec3(10), true);
  listen(zone);
  auto tpl = engine.makeDetached("Fish");
  // The collider comes before the body on the object: it still belongs to the body once both are on.
  auto* c = static_cast<SphereCollider*>(tpl->addComponent(engine.types().add<SphereCollider>()));
  c->setRadius(0.25f);
  // Gravity is off so that the copies stay where they are placed until the test moves one.
  static_cast<Rigidbody*>(tpl->addComponent(engine.types().add<Rigidbody>()))->setUseGravity(false);

  GameObject& first = engine.instantiate(*tpl, Vec3(1, 0, 0), kIdentityQuat);
  GameObject& second = engine.instantiate(*tpl, Vec3(-1, 0, 0), kIdentityQuat);
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone enter Fish(Clone)", "Zone enter Fish(Clone)"}));
  // The copy's collider must point at the copy's own body, not at its sibling's or the template's.
  EXPECT_EQ(first.getComponent<Collider>()->attachedRigidbody(), first.getComponent<Rigidbody>());
  // Destroying raises no exit, so the single exit expected below can come only from the first copy
  // leaving.
  engine.destroy(second);
  first.getComponent<Rigidbody>()->setVelocity(Vec3(0, 500, 0));  // 10 per step: out of the zone
  step();
  EXPECT_EQ(takeEvents(), (Events{"Zone exit Fish(Clone)"}));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ManyTriggersOnOneSpotKeepABoundedNumberOfPairsEach) {
  // Every sphere overlaps all the others, so each has more than twice as many possible partners as
  // the limit allows.
  constexpr int kPile = 2 * TriggerBroadphase::kMaxPairsPerCollider + 100;
  std::vector<GameObject*> pile;
  for (int i = 0; i < kPile; ++i) {
    GameObject& o = object("T" + std::to_string(i));
    body(o, Body::Kinematic);
    sphere(o, 0.5f, true);
    listen(o);
    pile.push_back(&o);
  }
  step();
  // Counts enters by listener, taking the name up to the first space. Each object has one
  // collider, so its enters equal the pairs it was given.
  std::map<std::string, int> enters;
  for (const auto& e : events)
    if (e.find(" enter ") != std::string::npos) ++enters[e.substr(0, e.find(' '))];
  // Just an upper bound is checked; which partners are kept is left open.
  for (const auto& [name, n] : enters) EXPECT_LE(n, TriggerBroadphase::kMaxPairsPerCollider) << name;

  // Spread out, every pair is dropped and its count with it: a small group then pairs in full.
  for (int i = 0; i < kPile; ++i) pile[i]->transform().setPosition(Vec3(10.f * i, 0, 0));
  // At 10 apart no spheres touch, so all pairs end. The exits raised on the way are cleared before
  // the next count.
  step(2);
  events.clear();
  // Height 1000 keeps the five away from the rest. The outer two are 0.4 apart, less than the
  // radii together, so all five overlap and each hears four enters. A count left over from the
  // pile would make that fall short of 20.
  for (int i = 0; i < 5; ++i) pile[i]->transform().setPosition(Vec3(0.1f * i, 1000, 0));
  step();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find(" enter ") != std::string::npos; }),
            5 * 4);
}

}  // namespace
