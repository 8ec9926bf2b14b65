/*
 * Puts a probe above colliders and checks what its downward ray records and how that sets
 * Constant::isPlayerMovingDown. A hit tagged "floor" clears the flag when nearer than 2 units and
 * sets it when farther; at exactly 2, on another tag or with no hit, the flag keeps its value. The
 * flag is static and outlives a mounted scene, so tests that depend on its old value set it first.
 */
#include "RideCameraFixture.h"
#include "engine/physics/Collider.h"
#include "shark/ChangeAimColor.h"

namespace {

struct ChangeAimColorTest : RideCameraTest {
  // A 1-unit-thick slab whose top face lies `gap` below the probe at height 10.
  void mountOver(float gap, const char* tag) {
    // The slab is placed by its centre, half a unit below its top: a gap of 1.5 gives centre 8 and
    // top 8.5, which is 1.5 below the probe.
    mount(R"([
      { "name": "Probe", "position": [0, 10, 0], "components": [ { "type": "ChangeAimColor" } ] },
      { "name": "Below", "tag": ")" +
          std::string(tag) + R"(", "position": [0, )" + std::to_string(10 - gap - 0.5f) + R"(, 0],
        "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1, 20] } } ] }
    ])");
  }
  ChangeAimColor& probe() { return get<ChangeAimColor>("Probe"); }
};

TEST_F(ChangeAimColorTest, TheFloorDistanceDecidesWhetherTheRideMaySink) {
  struct Case {
    float gap;
    const char* tag;
    bool before;
    bool after;
  };
  // Rows that expect no change come with both starting values where one alone could pass by
  // chance, as at a gap of 2.
  const Case cases[] = {
      {1.5f, "floor", true, false},  {2.5f, "floor", false, true},
      {2, "floor", true, true},                                    // exactly at the clearance: unchanged either way
      {2, "floor", false, false},    {1, "Untagged", true, true},  // not the floor: unchanged either way
      {1, "Untagged", false, false}, {3, "Floor", false, false},   // tags compare exactly
      {150, "floor", false, false},                                // beyond the 100-unit ray
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gap) + " " + c.tag);
    Constant::isPlayerMovingDown = c.before;
    mountOver(c.gap, c.tag);
    frames();
    EXPECT_EQ(Constant::isPlayerMovingDown, c.after);
  }
}

// The distance is recorded for any tag; only the flag depends on "floor".
TEST_F(ChangeAimColorTest, RecordsTheLastHitDistance) {
  mountOver(1.5f, "Untagged");
  frames();
  EXPECT_NEAR(probe().dis, 1.5f, 1e-4);
  EXPECT_EQ(probe().hit.collider, object("Below").getComponent<eng::Collider>());
  object("Below").setActive(false);
  frames();
  EXPECT_NEAR(probe().dis, 1.5f, 1e-4) << "no hit leaves the last one";
}

TEST_F(ChangeAimColorTest, TriggerVolumesDoNotHideTheFloor) {
  // The ring's centre lies on the ray, 1 unit down. The floor's top is at 7.5, so a distance of
  // 2.5 means that the ray went through the trigger.
  mount(R"([
    { "name": "Probe", "position": [0, 10, 0], "components": [ { "type": "ChangeAimColor" } ] },
    { "name": "Ring", "position": [0, 9, 0], "components": [ { "type": "SphereCollider", "fields": { "isTrigger": true } } ] },
    { "name": "Floor", "tag": "floor", "position": [0, 7, 0], "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1, 20] } } ] }
  ])");
  frames();
  EXPECT_NEAR(probe().dis, 2.5f, 1e-4);
  EXPECT_TRUE(Constant::isPlayerMovingDown);
}

TEST_F(ChangeAimColorTest, CastsAlongItsOwnDownAxis) {
  // Rolled 90 degrees about Z, the probe's down axis is world +X; the slab below is out of the ray.
  mount(R"([
    { "name": "Probe", "position": [0, 10, 0], "rotation": [0, 0, 90], "components": [ { "type": "ChangeAimColor" } ] },
    { "name": "Slab", "tag": "floor", "position": [0, 9, 0], "components": [ { "type": "BoxCollider", "fields": { "size": [1, 1, 1] } } ] },
    { "name": "Wall", "tag": "floor", "position": [3, 10, 0], "components": [ { "type": "BoxCollider", "fields": { "size": [1, 10, 10] } } ] }
  ])");
  // Starting from false tells the two colliders apart: the wall's near face is at x 2.5, beyond
  // the clearance, and sets the flag, while the slab's top is only 0.5 below the probe and would
  // leave it false.
  Constant::isPlayerMovingDown = false;
  frames();
  EXPECT_NEAR(probe().dis, 2.5f, 1e-4);
  EXPECT_EQ(probe().hit.collider, object("Wall").getComponent<eng::Collider>());
  EXPECT_TRUE(Constant::isPlayerMovingDown);
}

}  // namespace
