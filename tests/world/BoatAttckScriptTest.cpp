#include "HeadlessWorld.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/NavMarker.h"
#include "shark/SharkController.h"
#include "world/WaypointController.h"

namespace {

struct BoatAttckScriptTest : worldtest::HeadlessWorld {
  // The game's attack boat on its route, another boat before it in the scene, the player's shark far
  // off, and a mouth-like trigger to strike with.
  void mountBoat(const std::string& mouthName, const std::string& mouthTag) {
    // OtherBoat stands before Boat so that a wreck which looked up the first mover or marker in
    // the scene would stop the wrong one. The mouth starts 30 units along z, out of reach, so
    // nothing is struck until strike() moves it.
    mount(R"([
      { "name": "Ears", "components": [ { "type": "AudioListener" } ] },
      { "name": "Route", "children": [ { "name": "A", "position": [0, 90, 0] }, { "name": "B", "position": [40, 90, 0] } ] },
      { "name": "OtherBoat", "components": [
          { "type": "WaypointController", "fields": { "waypoints": ["/Route/B"] } }, { "type": "NavMarker" } ] },
      { "prefab": "prefabs/attack_boat.json", "name": "Boat", "overrides": { "": { "components": {
          "WaypointController": { "fields": { "waypoints": ["/Route/A"] } } } } } },
      { "prefab": "prefabs/shark.json", "name": "Shark", "position": [0, 90, -80] },
      { "name": ")" +
          mouthName + R"(", "tag": ")" + mouthTag + R"(", "position": [0, 90, 30], "components": [
          { "type": "Rigidbody", "fields": { "isKinematic": true } },
          { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.4 } } ] }
    ])");
    mouth_ = mouthName;
    frames(2);
  }
  void strike() {
    // With a radius of 0.4 and its centre 0.3 above the boat's spot, the mouth sphere spans y 89.9
    // to 90.7 and so encloses (0, 90, 0).
    place(mouth_, {0, 90.3f, 0});
    frames();
  }
  void withdraw() {
    place(mouth_, {0, 90, 30});
    frames();
  }
  // Searching backwards from position 0 makes this a prefix test, so a state counts as an attack
  // when its name starts with "Attack".
  bool sharkAttacks() { return get<SharkController>("Shark").sharkAnim->currentStateName().rfind("Attack", 0) == 0; }

  std::string mouth_;
};

TEST_F(BoatAttckScriptTest, TheWreckIsHeardFromWhereTheBoatIs) {
  mountBoat("MeatDetector", "Untagged");
  mixer->clearPlays();
  const eng::Vec3 at = object("Boat").transform().position();
  strike();
  // This has to be an ASSERT, because the lines below index the first recorded play.
  ASSERT_EQ(mixer->playCount("bottleBreak"), 1u);
  EXPECT_TRUE(mixer->plays()[0].spatial);
  EXPECT_LT(glm::distance(mixer->plays()[0].position, at), 1.0f);
}

TEST_F(BoatAttckScriptTest, TheMouthIsKnownByItsNameNotItsTag) {
  struct Case {
    const char* name;
    const char* tag;
    bool wrecks;
  };
  for (Case c : {Case{"MeatDetector", "Untagged", true}, Case{"MeatDetector", "MeatDetector", true},
                 Case{"Jaw", "MeatDetector", false}}) {
    SCOPED_TRACE(std::string(c.name) + " tagged " + c.tag);
    // The counter is static and the fixture resets it once per test, not per case, so a wreck from
    // an earlier case would carry over.
    Constant::currentBoatDestroy = 0;
    mixer->clearPlays();
    mountBoat(c.name, c.tag);
    // The Ref turns false once the object is destroyed, which lets the checks at the end ask
    // whether the boat still exists.
    eng::Ref<eng::GameObject> boat = &object("Boat");
    strike();
    EXPECT_EQ(Constant::currentBoatDestroy, c.wrecks ? 1 : 0);
    EXPECT_EQ(get<eng::BoxCollider>("Boat").isEnabled(), !c.wrecks);
    EXPECT_EQ(get<eng::Animator>("Boat").isEnabled(), c.wrecks);
    EXPECT_EQ(mixer->playCount("bottleBreak"), c.wrecks ? 1u : 0u);
    // Its own mover and marker stop; the boat before it in the scene keeps both.
    EXPECT_EQ(get<WaypointController>("Boat").isEnabled(), !c.wrecks);
    EXPECT_EQ(get<eng::NavMarker>("Boat").isEnabled(), !c.wrecks);
    EXPECT_TRUE(get<WaypointController>("OtherBoat").isEnabled());
    EXPECT_TRUE(get<eng::NavMarker>("OtherBoat").isEnabled());

    // The shark attacks once the blend it is in has ended.
    bool attacked = false;
    // The comma in the loop header runs a frame after each look, so 20 looks cover about 0.4 s.
    // The flag latches, since the attack state may already be over at the last look.
    for (int i = 0; i < 20; ++i, frames()) attacked = attacked || sharkAttacks();
    EXPECT_EQ(attacked, c.wrecks);

    // One strike frame, 20 loop frames and these 79 make 100, so 99 frames or 1.98 s have passed
    // since the contact frame. One more reaches 2 s.
    frames(79);
    EXPECT_TRUE(boat) << "still there 1.98 s after the strike";
    frames(1);
    EXPECT_EQ(bool(boat), !c.wrecks) << "removed 2 s after the strike";
  }
}

TEST_F(BoatAttckScriptTest, TheWreckPlaysAndCountsOnce) {
  mountBoat("MeatDetector", "MeatDetector");
  const eng::Vec3 afloat = position("Boat/Model");
  strike();
  withdraw();
  strike();
  EXPECT_EQ(Constant::currentBoatDestroy, 1);
  EXPECT_EQ(mixer->playCount("bottleBreak"), 1u);
  frames(50);
  EXPECT_LT(position("Boat/Model").y, afloat.y - 0.5f) << "the hull goes down";
  EXPECT_GT(eng::angle(object("Boat/Model").transform().localRotation(), eng::kIdentityQuat), 10.f) << "and keels over";
  EXPECT_TRUE(worldtest::nearVec(position("Boat"), {0, 90, 0})) << "where it was struck";
}

}  // namespace
