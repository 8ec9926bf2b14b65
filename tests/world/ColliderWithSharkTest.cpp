#include "HeadlessWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "world/ColliderWithShark.h"
#include "world/WaypointController.h"

namespace {

// A kinematic trigger standing in for a part of the shark.
std::string sharkPart(const std::string& name, const std::string& tag, const std::string& children = "") {
  // The children text is pasted into a JSON array as it is, so it must be a comma-separated list
  // of objects; the empty default gives an empty array.
  return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 0, 40], "components": [
      { "type": "Rigidbody", "fields": { "isKinematic": true } },
      { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.4 } } ], "children": [ )" +
         children + " ] }";
}

// The mouth's children as the shark has them: the bite effect, then the strike effect.
const std::string kMouthEffects = R"({ "name": "BiteEffect" }, { "name": "StrikeEffect", "components": [
    { "type": "ParticleSystem", "fields": { "playOnEnable": false, "looping": false, "duration": 0.1, "startLifetime": 0.1 } } ] })";

struct ColliderWithSharkTest : worldtest::HeadlessWorld {
  // One frame in contact and one frame away: without the second, a following touch would continue
  // the same contact instead of starting another.
  void touch(const std::string& part) {
    place(part, {0, 0.5f, 0});
    frames();
    place(part, {0, 0, 40});
    frames();
  }
  // countLogged compares whole lines, so this text must match the logged message exactly, dots
  // included.
  int contacts() { return countLogged("Inter in Collision.......1....."); }
};

TEST_F(ColliderWithSharkTest, TwoStrikesBreakTheCrateAndReleaseItsDiver) {
  mount("[" + sharkPart("Head", "FishFront") + ", " + sharkPart("MeatDetector", "MeatDetector", kMouthEffects) +
        R"(, { "prefab": "prefabs/diver_crate.json", "name": "DiverCrate" } ])");
  frames(2);
  ColliderWithShark& crate = get<ColliderWithShark>("DiverCrate/Crate");
  eng::ParticleSystem& strikeEffect = get<eng::ParticleSystem>("MeatDetector/StrikeEffect");

  touch("Head");  // logged like every contact, and nothing else
  EXPECT_EQ(contacts(), 1);
  EXPECT_EQ(countLogged("Game Object=====Head"), 1);
  EXPECT_FLOAT_EQ(crate.tHealth, 100);
  EXPECT_EQ(mixer->playCount("bottleBreak"), 0u);

  // touch() is not used here because the mouth must still be in place when the state right after
  // the contact frame is checked.
  place("MeatDetector", {0, 0.5f, 0});
  frames();
  EXPECT_EQ(countLogged("Game Object=====MeatDetector"), 1);
  EXPECT_EQ(countLogged("Health===40"), 1);
  // A strike takes 60, so 100 falls to 40, and the bar's fill shrinks along z to 40 / 100 = 0.4.
  EXPECT_FLOAT_EQ(crate.tHealth, 40);
  EXPECT_NEAR(object("DiverCrate/Crate/HealthBar/Fill").transform().localScale().z, 0.4f, 1e-5f);
  EXPECT_TRUE(strikeEffect.isPlaying());
  EXPECT_EQ(mixer->playCount("bottleBreak"), 1u);
  EXPECT_TRUE(active("DiverCrate/Crate/Model"));
  EXPECT_FALSE(get<WaypointController>("DiverCrate/ScubaDiver").isEnabled());
  place("MeatDetector", {0, 0, 40});
  // The strike effect lasts 0.1 s with particles living 0.1 s, so 0.2 s is enough for it to end.
  // It has to be stopped here, or the later isPlaying() check could pass on the first strike's
  // run.
  frames(10);
  ASSERT_TRUE(strikeEffect.isStopped());

  // The second strike takes 40 to -20, which is below zero, so the crate breaks instead of logging
  // its health.
  place("MeatDetector", {0, 0.5f, 0});
  frames();
  EXPECT_EQ(countLogged("Game Object=====MeatDetector"), 2);
  EXPECT_EQ(countLogged("Health===40"), 1) << "no health line for the breaking strike";
  EXPECT_FALSE(get<eng::BoxCollider>("DiverCrate/Crate").isEnabled());
  EXPECT_FALSE(active("DiverCrate/Crate/Model"));
  EXPECT_FALSE(active("DiverCrate/Crate/HealthBar"));
  EXPECT_TRUE(strikeEffect.isPlaying());
  EXPECT_EQ(mixer->playCount("bottleBreak"), 2u);
  EXPECT_EQ(mixer->playCount("enemyDiedSound"), 1u) << "the destruction sound";
  ASSERT_EQ(rootsNamed("CratePieces(Clone)").size(), 1u);
  EXPECT_EQ(rootsNamed("CratePieces(Clone)")[0]->childCount(), 6u);
  EXPECT_TRUE(get<WaypointController>("DiverCrate/ScubaDiver").isEnabled());
  EXPECT_TRUE(get<eng::BoxCollider>("DiverCrate/ScubaDiver").isEnabled());
  EXPECT_TRUE(get<eng::CapsuleCollider>("DiverCrate/ScubaDiver").isEnabled());

  place("MeatDetector", {0, 0, 40});
  frames(5);
  // The head's touch and two strikes make three contacts. With the crate's collider disabled, this
  // touch must add no fourth, nor a second set of pieces.
  touch("MeatDetector");
  EXPECT_EQ(contacts(), 3) << "the broken crate's trigger is off";
  EXPECT_EQ(rootsNamed("CratePieces(Clone)").size(), 1u);
  EXPECT_EQ(get<WaypointController>("DiverCrate/ScubaDiver").targetWaypointIndex, 1) << "swimming its route";
}

TEST_F(ColliderWithSharkTest, WithoutAHealthBarTheStrikesStillCount) {
  // The mouth also has no effect children here, so the strikes must work with neither a bar to
  // scale nor an effect to play. Health goes 150, 90, 30, -30, and the third strike breaks the
  // barrel.
  mount("[" + sharkPart("MeatDetector", "MeatDetector") + R"(, { "name": "Barrel", "components": [
      { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [2, 2, 2] } },
      { "type": "ColliderWithShark", "fields": { "tHealth": 150 } } ],
      "children": [ { "name": "Staves" } ] } ])");
  frames(2);
  touch("MeatDetector");
  EXPECT_EQ(countLogged("Health===90"), 1);
  touch("MeatDetector");
  EXPECT_EQ(countLogged("Health===30"), 1);
  EXPECT_TRUE(active("Barrel/Staves"));
  touch("MeatDetector");
  EXPECT_FALSE(active("Barrel/Staves")) << "broken at -30";
  EXPECT_FALSE(get<eng::BoxCollider>("Barrel").isEnabled());
}

}  // namespace
