// What eaten prey and wrecked boats leave behind: the shipped effects burst, fade and are gone again
// on their own, before or with the object that made them.
#include <algorithm>

#include "HeadlessWorld.h"
#include "engine/render/ParticleSystem.h"
#include "world/Destructible.h"

namespace {

struct WreckEffectsTest : worldtest::HeadlessWorld {
  // Reads through plain pointers, so call it only while the object that owns the systems still
  // exists.
  static std::size_t live(const std::vector<eng::ParticleSystem*>& systems) {
    std::size_t n = 0;
    for (const eng::ParticleSystem* s : systems) n += s->particleCount();
    return n;
  }
  // The lowest opacity among the live particles of `systems`.
  static float faintest(const std::vector<eng::ParticleSystem*>& systems) {
    // Starting from 1 means that no live particles also gives 1. A check for a value below some
    // limit therefore fails if everything has already died, and proves that faded particles are
    // still there.
    float a = 1;
    for (const eng::ParticleSystem* s : systems)
      for (const eng::Particle& p : s->particles()) a = std::min(a, p.color.a);
    return a;
  }
};

TEST_F(WreckEffectsTest, AWreckedBoatThrowsDebrisFoamSmokeAndBubblesThatAreGoneBeforeTheBoat) {
  mount(R"([
    { "prefab": "prefabs/attack_boat.json", "name": "Boat", "position": [0, 90, 0] },
    { "name": "MeatDetector", "position": [0, 90, 30], "components": [
        { "type": "Rigidbody", "fields": { "isKinematic": true } },
        { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.4 } } ] }
  ])");
  frames(8);
  // The Ref turns false once the object is destroyed, so it can be tested later where a plain
  // reference would dangle.
  eng::Ref<eng::GameObject> boat = &object("Boat");
  // Takes the systems on the boat object alone. The wake sits on a child and emits from the start,
  // so including it would break the count of zero before the strike.
  const auto bursts = boat->getComponents<eng::ParticleSystem>();
  ASSERT_EQ(bursts.size(), 4u) << "debris, foam, smoke and bubbles on the boat itself";
  EXPECT_EQ(live(bursts), 0u) << "nothing before the strike";
  EXPECT_GT(get<eng::ParticleSystem>("Boat/Wake").particleCount(), 0u) << "a wake while it runs";

  // Moves the trigger straight into the boat; the three frames after it let the contact be
  // reported and the bursts emit.
  place("MeatDetector", {0, 90.3f, 0});
  frames(3);
  for (const eng::ParticleSystem* s : bursts) EXPECT_GT(s->particleCount(), 0u) << "every burst fires with the wreck";
  EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [](auto* s) { return s->mesh() == "Planks"; }))
      << "the debris is pieces of hull, not dots";

  frames(40);
  EXPECT_LT(faintest(bursts), 0.6f) << "the foam and smoke fade as they go";
  // Together 3 + 40 + 50 frames of 0.02 s make 1.86 s since the strike.
  frames(50);
  EXPECT_TRUE(boat) << "the boat is still sinking";
  EXPECT_EQ(live(bursts), 0u) << "all of it has run out 1.9 s after the strike";
}

TEST_F(WreckEffectsTest, BloodFromAnEatenPreyCloudsFadesAndRemovesItself) {
  mount("[]");
  eng::GameObject& blood =
      engine.instantiate(loader_.prefab("prefabs/blood_effect.json"), {0, 89, 0}, eng::kIdentityQuat);
  eng::Ref<eng::GameObject> copy = &blood;
  const auto systems = blood.getComponentsInChildren<eng::ParticleSystem>();
  ASSERT_GE(systems.size(), 2u) << "a cloud and its bubbles";
  EXPECT_EQ(systems.front()->sprite(), eng::ParticleSprite::Cloud);
  frames(2);
  EXPECT_GT(live(systems), 10u);
  frames(45);
  EXPECT_LT(faintest(systems), 0.5f);
  // The effect copy is destroyed 2 s after it is made; its particles have run out by then already.
  frames(50);
  EXPECT_FALSE(copy) << "removed by its clean-up once every particle has died";
}

TEST_F(WreckEffectsTest, ABrokenHullBubblesAndCloudsThenItsPiecesSinkAndGo) {
  mount(R"([{ "prefab": "prefabs/diver_hull.json", "name": "Wreck", "position": [0, 60, 0] }])");
  frames(2);
  // Breaks the hull by a direct call, so the test needs no shark and no collision.
  get<Destructible>("Wreck/Hull").Explode();
  frames(2);
  eng::GameObject* pieces = get<Destructible>("Wreck/Hull").brokenCopy();
  ASSERT_TRUE(pieces);
  const auto burst = pieces->getComponents<eng::ParticleSystem>();
  ASSERT_FALSE(burst.empty()) << "the broken hull brings its burst";
  EXPECT_GT(live(burst), 20u);
  // Taken while the pieces still exist, to tell later that they are gone. The burst pointers
  // belong to the same object and are last read before the long wait.
  eng::Ref<eng::GameObject> held = pieces;
  frames(150);
  EXPECT_EQ(live(burst), 0u) << "bubbles and silt settle within three seconds";
  // 1500 frames are 30 s, ample time for the pieces to sink and be removed.
  frames(1500);
  EXPECT_FALSE(held) << "the pieces sink out of sight and are removed";
}

}  // namespace
