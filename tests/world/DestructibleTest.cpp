/*
 * Explodes destructible objects and follows the broken copy through its life: thrown outwards, at
 * rest, stripped of physics, sinking and gone together with the object. The tests hold Refs to the
 * copy and the object, since both vanish while frames are still running. Loops are bounded by
 * scene time, so pieces that never go end in a failed check, not a hang.
 */
#include "HeadlessWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "world/Destructible.h"
#include "world/WaypointController.h"

namespace {

struct DestructibleTest : worldtest::HeadlessWorld {
  // The overrides fix a 0.5 s delay and a fade speed of 1, which the timing checks rely on. The
  // optional floor is centred at y -4 with a height scale of 2, so a unit box has its top at -3.
  void mountCrate(bool withFloor) {
    mount(std::string("[") +
          (withFloor ? R"({ "name": "SeaFloor", "tag": "floor", "position": [0, -4, 0], "scale": [200, 2, 200],
                            "components": [ { "type": "BoxCollider" } ] },)"
                     : "") +
          R"({ "prefab": "prefabs/diver_crate.json", "name": "DiverCrate", "overrides": { "Crate": { "components": {
               "Destructible": { "fields": { "PieceDestroyDelay": 0.5, "PieceFadeSpeed": 1 } } } } } } ])");
    frames(2);
  }
  Destructible& crate() { return get<Destructible>("DiverCrate/Crate"); }
};

TEST_F(DestructibleTest, ThePiecesFlyApartSettleSinkAndGoWithTheObject) {
  mountCrate(true);
  crate().Explode();
  crate().Explode();
  ASSERT_EQ(rootsNamed("CratePieces(Clone)").size(), 1u) << "one broken copy however often it explodes";
  eng::Ref<eng::GameObject> copy = crate().brokenCopy();
  eng::Ref<eng::GameObject> self = &object("DiverCrate/Crate");
  EXPECT_TRUE(worldtest::nearVec(copy->transform().position(), position("DiverCrate/Crate")));

  frames();
  for (const auto& piece : copy->children()) {
    const eng::Vec3 away = piece->transform().position() - position("DiverCrate/Crate");
    // A positive dot product means the velocity points away from the crate's centre, whatever the
    // speed or exact angle.
    EXPECT_GT(glm::dot(piece->getComponent<eng::Rigidbody>()->velocity(), away), 0)
        << piece->name() << " thrown outwards";
  }

  eng::Ref<eng::GameObject> top = copy->findChild("Top");
  // Negative means the pieces have not been stripped yet; the first frame on which Top has no
  // Rigidbody sets it.
  double strippedAt = -1;
  float restingY = 0;
  while (copy && now() < 20) {
    frames();
    // The copy is tested again because the frame just run may have destroyed it, and its piece
    // with it.
    if (strippedAt < 0 && copy && !top->getComponent<eng::Rigidbody>()) {
      strippedAt = now();
      restingY = top->transform().position().y;
      EXPECT_EQ(top->getComponent<eng::Collider>(), nullptr);
      EXPECT_GT(restingY, -3.5f) << "lay on the floor";
    }
    // Leaving here keeps the check below from failing on the last frame, when the object is
    // expected to vanish along with the copy.
    if (!copy) break;
    ASSERT_TRUE(self) << "the object goes with its pieces";
    if (strippedAt >= 0) {
      EXPECT_LE(top->transform().position().y, restingY);
    }
  }
  EXPECT_FALSE(copy);
  EXPECT_FALSE(self);
  // If stripping was never seen, the value is still -1 and would pass the upper bound below, so
  // this check comes first.
  ASSERT_GT(strippedAt, 0);
  EXPECT_LT(strippedAt, Destructible::kMaxSettleSeconds) << "the pieces came to rest before the give-up time";
  EXPECT_NEAR(now() - strippedAt, 1.0, 0.05) << "one second of sinking at fade speed 1";
  // The diver is a sibling of the crate, not its child, so removing the crate must leave it in
  // place.
  EXPECT_TRUE(get<WaypointController>("DiverCrate/ScubaDiver").isActiveAndEnabled()) << "the diver swims on";
}

TEST_F(DestructibleTest, PiecesWithNothingToLandOnAreFadedAfterTheGiveUpTime) {
  mountCrate(false);
  const double explodedAt = now();
  crate().Explode();
  eng::Ref<eng::GameObject> copy = crate().brokenCopy();
  while (copy && now() < explodedAt + Destructible::kMaxSettleSeconds) frames();
  EXPECT_TRUE(copy) << "still falling";
  while (copy && now() < explodedAt + 20) frames();
  EXPECT_FALSE(copy);
  // With no floor the pieces never come to rest, so the total is the full settle limit, the 0.5 s
  // delay and one second of sinking. The tolerance covers a few frames of rounding.
  EXPECT_NEAR(now() - explodedAt, Destructible::kMaxSettleSeconds + 0.5 + 1, 0.15);
}

TEST_F(DestructibleTest, WithoutADestructionClipTheRestStillHappens) {
  // The jar has an audio source but names no clip, so Explode() must skip the sound and still
  // spawn the pieces.
  mount(R"([ { "name": "Jar", "components": [ { "type": "AudioSource", "fields": { "playOnEnable": false } },
      { "type": "Destructible", "fields": { "BrokenModel": { "prefab": "prefabs/crate_pieces.json" } } } ] } ])");
  frames();
  get<Destructible>("Jar").Explode();
  EXPECT_EQ(mixer->plays().size(), 0u);
  EXPECT_EQ(rootsNamed("CratePieces(Clone)").size(), 1u);
}

}  // namespace
