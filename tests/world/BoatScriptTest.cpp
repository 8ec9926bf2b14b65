/*
 * Strikes the audience boat prefab and follows it from floating asleep to lying on the sea floor,
 * then shows that a mouth without the right tag leaves it alone. The boat must settle before the
 * strike, so mounting runs over a second of frames. The mouth then moves once and stays, and later
 * frames let gravity act.
 */
#include "HeadlessWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/NavMarker.h"

namespace {

struct BoatScriptTest : worldtest::HeadlessWorld {
  void mountBoat(const std::string& mouthName, const std::string& mouthTag) {
    // The Buoy comes first in the scene, so a strike that switched off the first marker found, not
    // the boat's own, would show up on it.
    mount(R"([
      { "name": "Buoy", "components": [ { "type": "NavMarker" } ] },
      { "name": "SeaFloor", "tag": "floor", "position": [0, 70, 0], "scale": [100, 2, 100], "components": [ { "type": "BoxCollider" } ] },
      { "prefab": "prefabs/audience_boat.json", "name": "AudienceBoat", "position": [0, 90, 0] },
      { "name": ")" +
          mouthName + R"(", "tag": ")" + mouthTag + R"(", "position": [0, 90, 30], "components": [
          { "type": "Rigidbody", "fields": { "isKinematic": true } },
          { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.4 } } ] }
    ])");
    mouth_ = mouthName;
    frames(60);  // long enough for the boat's body to fall asleep on the water
  }
  void strike() {
    place(mouth_, {0, 90.5f, 3.5f});
    frames();
  }
  // Results keep the order of the given paths, so a whole group can be compared with one expected
  // vector.
  std::vector<bool> shown(const std::vector<std::string>& paths) {
    std::vector<bool> out;
    for (const auto& p : paths) out.push_back(active("AudienceBoat/" + p));
    return out;
  }

  std::string mouth_;
  const std::vector<std::string> fans{"Audience/Fan1", "Audience/Fan2", "Audience/Fan3"};
  const std::vector<std::string> girls{"Girls/Girl1", "Girls/Girl2"};
};

TEST_F(BoatScriptTest, StruckItSinksLosesItsMarkerAndSwapsItsAudience) {
  mountBoat("Mouth", "MeatDetector");
  EXPECT_EQ(shown(fans), std::vector<bool>(3, true));
  EXPECT_EQ(shown(girls), std::vector<bool>(2, false)) << "hidden from creation";
  // A sleeping body is the hard case: switching gravity on has no visible effect unless the strike
  // also gets the body moving again.
  ASSERT_TRUE(get<eng::Rigidbody>("AudienceBoat").isSleeping());

  strike();
  EXPECT_EQ(shown(fans), std::vector<bool>(3, false));
  EXPECT_EQ(shown(girls), std::vector<bool>(2, true));
  EXPECT_FALSE(object("AudienceBoat").getComponent<eng::Collider>()->isEnabled()) << "its trigger";
  EXPECT_TRUE(get<eng::Rigidbody>("AudienceBoat").useGravity());
  const eng::NavMarker& own = get<eng::NavMarker>("AudienceBoat");
  EXPECT_FALSE(own.isEnabled());
  EXPECT_FALSE(own.showIndicator());
  EXPECT_TRUE(get<eng::NavMarker>("Buoy").isEnabled()) << "another target's marker stays";
  EXPECT_TRUE(get<eng::NavMarker>("Buoy").showIndicator());

  frames(50);
  EXPECT_LT(position("AudienceBoat").y, 88.f) << "sinking";
  // Together with the 50 frames above this makes 9 s of sinking, time enough to reach the bottom
  // and settle.
  frames(400);
  // A unit box centred at y 70 and scaled to a height of 2 has its top at 71, so the boat's origin
  // rests about half a unit above the floor.
  EXPECT_NEAR(position("AudienceBoat").y, 71.5f, 0.2f) << "resting on the sea floor";
  EXPECT_EQ(Constant::currentBoatDestroy, 0) << "not a target";
}

TEST_F(BoatScriptTest, TheMouthIsKnownByItsTag) {
  // Here the name matches and the tag does not, the reverse of the pairing in the test above,
  // which used a mouth named "Mouth" with the tag set.
  mountBoat("MeatDetector", "Untagged");
  strike();
  EXPECT_EQ(shown(fans), std::vector<bool>(3, true));
  EXPECT_TRUE(get<eng::NavMarker>("AudienceBoat").isEnabled());
  frames(50);
  // After a second the height is unchanged, so gravity has not been switched on either.
  EXPECT_NEAR(position("AudienceBoat").y, 90, 1e-3f);
}

}  // namespace
