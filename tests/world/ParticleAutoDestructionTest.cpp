/*
 * Mounts an object carrying ParticleAutoDestruction above children with particle systems and
 * checks when it is removed. It has to outlive the longest-playing active child and go in the very
 * frame that child stops; with no effects it goes at once, and with a looping one it stays.
 */
#include "HeadlessWorld.h"
#include "engine/render/ParticleSystem.h"
#include "world/ParticleAutoDestruction.h"

namespace {

// One-shot emitters: a burst whose particles live `life` seconds, over a cycle of `duration`.
std::string oneShot(const std::string& name, float duration, float life) {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "ParticleSystem", "fields": {
      "looping": false, "duration": )" +
         std::to_string(duration) + R"(, "startLifetime": )" + std::to_string(life) +
         R"(, "emissionRate": 0, "burstCount": 3 } } ] })";
}

struct ParticleAutoDestructionTest : worldtest::HeadlessWorld {
  // Takes the children as comma-separated JSON objects; an empty string leaves the effect without
  // any.
  void mountEffect(const std::string& children) {
    mount(R"([ { "name": "Effect", "components": [ { "type": "ParticleAutoDestruction" } ], "children": [ )" +
          children + " ] } ]");
  }
};

TEST_F(ParticleAutoDestructionTest, KeptWhileOneOfTwoEffectsPlaysAndRemovedInTheFrameTheLastStops) {
  mountEffect(oneShot("Splash", 0.1f, 0.1f) + ", " + oneShot("Ripple", 0.6f, 0.3f));
  // These references turn false once their object is destroyed, so the loop can go on testing them
  // after the removal.
  eng::Ref<eng::GameObject> effect = &object("Effect");
  eng::Ref<eng::ParticleSystem> splash = &get<eng::ParticleSystem>("Effect/Splash");
  eng::Ref<eng::ParticleSystem> ripple = &get<eng::ParticleSystem>("Effect/Ripple");
  // 15 frames are 0.3 s: Splash, with 0.1 s of cycle and 0.1 s of particle life, has ended, while
  // Ripple is still within its 0.6 s cycle.
  frames(15);
  ASSERT_TRUE(splash->isStopped());
  ASSERT_TRUE(ripple->isPlaying());
  EXPECT_TRUE(effect);

  int lastFramePlaying = 15;
  // Ripple can last 0.6 + 0.3 = 0.9 s, or 45 frames, so 60 leave room and still end the loop if
  // the removal fails.
  for (int frame = 16; frame <= 60 && effect; ++frame) {
    frames();
    if (effect) {
      EXPECT_TRUE(ripple->isPlaying()) << "still there in frame " << frame << " after its last effect stopped";
      lastFramePlaying = frame;
    } else {
      EXPECT_EQ(frame, lastFramePlaying + 1);
    }
  }
  EXPECT_FALSE(effect);
}

TEST_F(ParticleAutoDestructionTest, NoEffectsGoesInTheFirstFrameALoopingOneNever) {
  mountEffect("");
  eng::Ref<eng::GameObject> bare = &object("Effect");
  frames();
  EXPECT_FALSE(bare);

  mountEffect(
      R"({ "name": "Foam", "components": [ { "type": "ParticleSystem", "fields": { "looping": true, "duration": 0.2 } } ] })");
  eng::Ref<eng::GameObject> looping = &object("Effect");
  // 5 s, or 25 cycles of the looping effect.
  frames(250);
  EXPECT_TRUE(looping);
}

TEST_F(ParticleAutoDestructionTest, EffectsOnInactiveChildrenAreNotWaitedFor) {
  mountEffect(oneShot("Splash", 0.1f, 0.1f) + R"(, { "name": "Spare", "active": false, "components": [
      { "type": "ParticleSystem", "fields": { "looping": true } } ] })");
  eng::Ref<eng::GameObject> effect = &object("Effect");
  // Splash is over after 0.2 s and 20 frames give 0.4 s. The spare effect loops, so if it counted
  // the parent would still be there.
  frames(20);
  EXPECT_FALSE(effect);
}

}  // namespace
