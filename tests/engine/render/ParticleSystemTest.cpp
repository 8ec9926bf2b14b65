/*
 * Runs particle emitters through a real engine with fixed 0.02 s frames and checks their life
 * cycle, their random draws, the shape of what they emit and what the renderer is told. Rig mounts
 * a scene from JSON text, and the tests then drive an emitter by its calls and by counting frames,
 * so 50 frames stand for one second. An emitter has two states that end separately: its cycle,
 * which emits, and its live particles, which may outlast the cycle or be gone before it ends. Many
 * checks look at the moment where one of them is over and the other is not.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticlePose.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

// Loop: looping, 20 per second living 0.5 s. Once: a one-shot burst of 5 living 0.3 s in a 1 s cycle.
// Tail: a one-shot whose 2 particles outlive its 0.5 s cycle. Idle: waits to be played.
constexpr const char* kEmitters = R"({"objects": [
  {"name": "Loop", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 1, "looping": true, "startLifetime": 0.5, "emissionRate": 20, "startSpeed": 0}}]},
  {"name": "Once", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 1, "looping": false, "startLifetime": 0.3, "emissionRate": 0, "burstCount": 5}}]},
  {"name": "Tail", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 0.5, "looping": false, "startLifetime": 1.5, "emissionRate": 0, "burstCount": 2}}]},
  {"name": "Idle", "components": [{"type": "ParticleSystem", "fields": {
    "playOnEnable": false, "looping": false, "duration": 0.5, "startLifetime": 0.2, "emissionRate": 0, "burstCount": 3}}]}
]})";

// One engine with a scene mounted; `seed` feeds the engine's random generator before the load.
struct Rig {
  // Declared before scenes and so destroyed after it, as members are torn down in reverse order.
  Engine engine;
  scenetest::SceneText scenes;

  explicit Rig(const std::string& json, uint64_t seed = 1) {
    engine.log().setStderr(false);
    // Has to come before the mount: emitters that play on enable send their opening burst while
    // the scene loads, and its draws already use the generator.
    engine.random().seed(seed);
    registerRenderTypes(engine.types());
    scenes.mount(engine, json);
  }
  // Both the object and its ParticleSystem must exist, since neither lookup is checked.
  ParticleSystem& fx(const char* path) { return *engine.activeScene()->find(path)->getComponent<ParticleSystem>(); }
  GameObject& object(const char* path) { return *engine.activeScene()->find(path); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
};

TEST(ParticleSystemTest, LoopingEmitterPlaysUntilStoppedAndItsParticlesThenRunOut) {
  Rig rig(kEmitters);
  ParticleSystem& loop = rig.fx("/Loop");
  EXPECT_TRUE(loop.isPlaying());
  rig.frames(150);  // three cycles: looping carries on past its duration
  EXPECT_TRUE(loop.isPlaying());
  // 20 per second living 0.5 s makes 10 alive at a time; one either way allows for where a birth
  // or a death falls within a frame.
  EXPECT_GE(loop.particleCount(), 9u);  // about rate x lifetime
  EXPECT_LE(loop.particleCount(), 11u);

  const size_t before = loop.particleCount();
  // Stopping ends the emission only. The emitter is then stopped and still alive, and isAlive
  // turns false once the last particle has died.
  loop.stop();
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_TRUE(loop.isStopped());
  EXPECT_TRUE(loop.isAlive());
  EXPECT_EQ(loop.particleCount(), before);  // live particles finish their lives
  // 0.2 s later the particles that were older than 0.3 s are gone and the younger ones remain.
  rig.frames(10);
  EXPECT_GT(loop.particleCount(), 0u);
  EXPECT_LT(loop.particleCount(), before);  // nothing new comes
  // Together 26 frames or 0.52 s since the stop, just over the 0.5 s that the youngest particle
  // can live.
  rig.frames(16);
  EXPECT_EQ(loop.particleCount(), 0u);
  EXPECT_FALSE(loop.isAlive());
  EXPECT_TRUE(loop.isStopped());

  loop.play();
  EXPECT_TRUE(loop.isPlaying());
  // 0.1 s at 20 per second gives about two particles, enough to show that emission has resumed.
  rig.frames(5);
  EXPECT_GT(loop.particleCount(), 0u);
}

TEST(ParticleSystemTest, OneShotEmitterPlaysForItsDurationOrUntilItsLastParticleDies) {
  Rig rig(kEmitters);
  ParticleSystem& once = rig.fx("/Once");
  ParticleSystem& tail = rig.fx("/Tail");
  // No frame has run yet: the burst comes with the start of play during the mount.
  EXPECT_EQ(once.particleCount(), 5u);  // the burst opens the cycle
  rig.frames(20);
  EXPECT_EQ(once.particleCount(), 0u);  // all died at 0.3 s, but the cycle runs on
  EXPECT_TRUE(once.isPlaying());
  EXPECT_TRUE(once.isAlive());
  rig.frames(29);  // 0.98 s
  EXPECT_TRUE(once.isPlaying());
  // The fiftieth frame. A one-shot stops only when its cycle is over and no particle is left; here
  // the cycle ends last.
  rig.frames(1);  // 1 s: the cycle is over and nothing is left
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(once.isStopped());
  EXPECT_FALSE(once.isAlive());
  // Tail's particles outlive its 0.5 s cycle: it plays on, without emitting, until they die at 1.5 s.
  EXPECT_TRUE(tail.isPlaying());
  // Playing and emitting differ here: the cycle ended at 0.5 s, while the two particles keep the
  // emitter playing.
  EXPECT_FALSE(tail.isEmitting());
  EXPECT_EQ(tail.particleCount(), 2u);
  // Brings the total to 2 s, past the end of Tail's particles at 1.5 s and long enough for Once to
  // have shown a second burst.
  rig.frames(50);
  EXPECT_EQ(once.particleCount(), 0u);  // no second cycle
  EXPECT_FALSE(tail.isPlaying());
  EXPECT_EQ(tail.particleCount(), 0u);
}

TEST(ParticleSystemTest, PlayingAOneShotAgainWhileItsParticlesFadeEmitsANewCycle) {
  Rig rig(kEmitters);
  ParticleSystem& tail = rig.fx("/Tail");
  rig.frames(30);  // 0.6 s: the cycle is over, its two particles live on
  ASSERT_FALSE(tail.isEmitting());
  // The emitter still counts as playing, yet play() starts a cycle because the old one no longer
  // emits. The new burst of two joins the two old particles, and the cycle time starts again from
  // 0.
  tail.play();
  EXPECT_TRUE(tail.isEmitting());
  EXPECT_EQ(tail.particleCount(), 4u);
  EXPECT_EQ(tail.cycleTime(), 0);
}

// What an animation event's "Emit" does: a burst of its own, whether or not a cycle runs.
TEST(ParticleSystemTest, ABurstSendsItsCountWithinTheCapAndPlaysUntilTheyDie) {
  Rig rig(R"({"objects": [{"name": "Debris", "components": [{"type": "ParticleSystem", "fields": {
    "playOnEnable": false, "looping": false, "emissionRate": 0, "startLifetime": 0.5, "maxParticles": 6}}]}]})");
  ParticleSystem& debris = rig.fx("/Debris");
  debris.burst(4);
  EXPECT_EQ(debris.particleCount(), 4u);
  EXPECT_TRUE(debris.isPlaying());
  EXPECT_FALSE(debris.isEmitting()) << "a burst opens no cycle";
  // Only two of these four fit: 4 are alive and maxParticles is 6. The rest are dropped, not sent
  // later.
  debris.burst(4);
  EXPECT_EQ(debris.particleCount(), 6u) << "the cap holds";
  // 0.52 s, just over the 0.5 s lifetime. With no cycle open, the last death alone is what stops
  // the emitter.
  rig.frames(26);
  EXPECT_EQ(debris.particleCount(), 0u);
  EXPECT_TRUE(debris.isStopped());
  rig.object("/Debris").setActive(false);
  debris.burst(4);
  EXPECT_EQ(debris.particleCount(), 0u) << "nothing from an effect switched off";
}

// Debris drawn as meshes: placed at the particle, scaled by its size, tumbling only when it spins.
TEST(ParticleSystemTest, AMeshParticleStandsAtItsPlaceInItsSizeAndTumblesWithAge) {
  Particle p;
  p.position = {1, 2, 3};
  p.size = 0.5f;
  p.variant = 0.3f;
  // The pose at age 0 is the reference for the comparisons below. Column 3 of the matrix is the
  // place, and columns 0 to 2 are the turned axes, whose length is the particle's size.
  const Mat4 still = particlePose(p, 0);
  EXPECT_NEAR(glm::length(Vec3(still[3]) - p.position), 0, 1e-5f);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(glm::length(Vec3(still[axis])), 0.5f, 1e-5f);
  p.age = 0.5f;
  EXPECT_NEAR(glm::length(Vec3(particlePose(p, 0)[0]) - Vec3(still[0])), 0, 1e-5f) << "no spin, no turn";
  EXPECT_GT(glm::length(Vec3(particlePose(p, 360)[0]) - Vec3(still[0])), 0.1f) << "spinning, it has turned";
  // Same age and same spin, so a difference between the two poses can only come from the variant.
  Particle other = p;
  other.variant = 0.8f;
  EXPECT_GT(glm::length(Vec3(particlePose(other, 360)[0]) - Vec3(particlePose(p, 360)[0])), 0.05f)
      << "pieces turn each their own way";
}

TEST(ParticleSystemTest, ClearRemovesLiveParticlesAndLeavesEmissionAlone) {
  Rig rig(kEmitters);
  ParticleSystem& loop = rig.fx("/Loop");
  rig.frames(50);
  ASSERT_GT(loop.particleCount(), 0u);
  // Takes effect at once and leaves the cycle running, so new particles appear within the next 0.1
  // s.
  loop.clear();
  EXPECT_EQ(loop.particleCount(), 0u);
  EXPECT_TRUE(loop.isPlaying());
  rig.frames(5);
  EXPECT_GT(loop.particleCount(), 0u);
  // Stopping first matters: with emission over and the particles removed, nothing is left to keep
  // the emitter alive, and no frame is needed for that.
  loop.stop();
  loop.clear();
  EXPECT_FALSE(loop.isAlive());
}

TEST(ParticleSystemTest, PlayLeavesARunningCycleAloneAndSwitchingOffClearsTheEmitter) {
  Rig rig(kEmitters);
  ParticleSystem& idle = rig.fx("/Idle");
  rig.frames(1);
  EXPECT_FALSE(idle.isPlaying());
  EXPECT_EQ(idle.particleCount(), 0u);
  idle.play();
  EXPECT_TRUE(idle.isPlaying());
  // The burst is there as soon as play() returns, before a frame has run.
  EXPECT_EQ(idle.particleCount(), 3u);
  rig.frames(2);
  // The cycle is open, so the call changes nothing. A restart would have set the cycle time back
  // to 0 and made six particles, as the first three live 0.2 s and only 0.04 s have passed.
  idle.play();  // already playing: no restart, no second burst
  EXPECT_EQ(idle.particleCount(), 3u);
  EXPECT_NEAR(idle.cycleTime(), 0.04, 1e-9);

  // Unlike stop(), switching the object off removes the live particles as well, at once.
  rig.object("/Idle").setActive(false);
  EXPECT_FALSE(idle.isPlaying());
  EXPECT_EQ(idle.particleCount(), 0u);
  idle.play();  // inactive: nothing
  EXPECT_FALSE(idle.isPlaying());
  rig.object("/Idle").setActive(true);
  EXPECT_FALSE(idle.isPlaying());  // it does not play on enable

  ParticleSystem& loop = rig.fx("/Loop");
  loop.setEnabled(false);
  EXPECT_EQ(loop.particleCount(), 0u);
  // The three frames above had moved this emitter's cycle on to 0.06 s, so a time of 0 shows a new
  // start and not a continued cycle.
  loop.setEnabled(true);  // plays on enable, from the start of a cycle
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(loop.cycleTime(), 0);
}

// Per-frame particle counts and the final positions of an emitter whose draws are all random.
struct Trace {
  // One entry per frame. As the lifetimes are random, the counts show the timing of deaths as well
  // as births.
  std::vector<size_t> counts;
  std::vector<Vec3> positions;
};

// Each run builds its own engine, so two runs share nothing but the seed. Shape, lifetime, speed
// and size are given as ranges or a volume, to make the result depend on the generator's draws.
Trace runRandomEmitter(uint64_t seed) {
  Rig rig(R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", "fields": {
    "shape": "sphere", "radius": 1, "startLifetime": [0.1, 0.9], "startSpeed": [1, 5], "startSize": [0.5, 1],
    "emissionRate": 30, "burstCount": 4}}]}]})",
          seed);
  Trace trace;
  for (int i = 0; i < 60; ++i) {
    rig.frames(1);
    trace.counts.push_back(rig.fx("/Fx").particleCount());
  }
  for (const Particle& p : rig.fx("/Fx").particles()) trace.positions.push_back(p.position);
  return trace;
}

TEST(ParticleSystemTest, SimulationReplaysExactlyFromTheEngineSeed) {
  Trace a = runRandomEmitter(7);
  Trace b = runRandomEmitter(7);
  Trace c = runRandomEmitter(8);
  EXPECT_EQ(a.counts, b.counts);
  // Compared without a tolerance: the same seed must give the same floats in the same order. For
  // the other seed only the positions are compared, since counts could agree by chance.
  EXPECT_EQ(a.positions, b.positions);
  EXPECT_NE(a.positions, c.positions);  // the draws do come from the engine's generator
}

TEST(ParticleSystemTest, EmitterDescriptionShapesTheParticles) {
  Rig rig(R"({"objects": [
    {"name": "Jet", "rotation": [0, 90, 0], "components": [{"type": "ParticleSystem", "fields": {
      "shape": "cone", "coneAngle": 0, "radius": 0, "startSpeed": 10, "startLifetime": 1, "emissionRate": 0,
      "burstCount": 6, "startColor": [0, 0, 0, 1], "endColor": [1, 1, 1, 0], "startSize": 2, "endSizeScale": 0}}]},
    {"name": "Ball", "position": [0, 5, 0], "components": [{"type": "ParticleSystem", "fields": {
      "shape": "sphere", "radius": 2, "startSpeed": 3, "startLifetime": 10, "emissionRate": 0, "burstCount": 40}}]},
    {"name": "Fall", "components": [{"type": "ParticleSystem", "fields": {
      "startSpeed": 0, "startLifetime": 10, "emissionRate": 0, "burstCount": 1, "gravity": 2}}]},
    {"name": "Capped", "components": [{"type": "ParticleSystem", "fields": {
      "emissionRate": 0, "burstCount": 10, "maxParticles": 4}}]}
  ]})");
  const Vec3 centre{0, 5, 0};
  ASSERT_EQ(rig.fx("/Ball").particleCount(), 40u);
  // Checked before a frame runs, while the particles are still where they were born. The small
  // negative bound leaves room for rounding when one starts almost at the centre.
  for (const Particle& p : rig.fx("/Ball").particles()) {
    EXPECT_LE(glm::distance(p.position, centre), 2.0f + 1e-4f);
    EXPECT_GE(glm::dot(p.position - centre, p.velocity), -1e-4f);  // flying outwards
    EXPECT_NEAR(glm::length(p.velocity), 3, 1e-4f);
  }
  // The burst asks for 10 and the cap of 4 cuts it.
  EXPECT_EQ(rig.fx("/Capped").particleCount(), 4u);

  // At age 0.5 of 1 the values are half way: black to white gives 0.5, alpha 1 to 0 gives 0.5, and
  // size 2 scaled from 1 to 0 gives 2 x 0.5 = 1. With no cone angle and no radius, all six
  // particles fly the same line along +X.
  rig.frames(25);  // half of the jet's lifetime
  for (const Particle& p : rig.fx("/Jet").particles()) {
    EXPECT_NEAR(p.velocity.x, 10, 1e-3f);  // turned to face +X
    EXPECT_NEAR(p.velocity.z, 0, 1e-3f);
    EXPECT_NEAR(p.position.x, 10 * 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.size, 1, 1e-3f);
  }
  const Particle& drop = rig.fx("/Fall").particles().front();
  // The field multiplies the earth's 9.81, so after 0.5 s the speed is 2 x 9.81 x 0.5 downwards.
  // The position is only checked for its sign, as the exact drop depends on the step size.
  EXPECT_NEAR(drop.velocity.y, -2 * 9.81f * 0.5f, 1e-3f);
  EXPECT_LT(drop.position.y, 0);
}

TEST(ParticleSystemTest, ScaledTimeDrivesTheSimulationUnlessTheEmitterRunsOnRealTime) {
  Rig rig(R"({"objects": [
    {"name": "Game", "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 50}}]},
    {"name": "Real", "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 50, "unscaledTime": true}}]}
  ]})");
  rig.frames(10);
  const size_t game = rig.fx("/Game").particleCount();
  const size_t real = rig.fx("/Real").particleCount();
  // A count that stays at 0 would say nothing about frozen time, so there must be particles before
  // the clock stops.
  ASSERT_GT(game, 0u);
  // At scale 0 the frames still run. The Game emitter gets no time, so it neither emits nor ages
  // its particles, while Real goes on counting real time.
  rig.engine.time().setTimeScale(0);
  rig.frames(10);
  EXPECT_EQ(rig.fx("/Game").particleCount(), game);
  EXPECT_EQ(rig.fx("/Game").cycleTime(), 0.2);
  EXPECT_GT(rig.fx("/Real").particleCount(), real);
}

TEST(ParticleSystemTest, SceneDataIsCheckedByTheLoader) {
  Rig rig(R"({"objects": []})");
  struct Case {
    const char* fields;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"shape": "cube"})", R"(expected one of "cone", "sphere")"},
      {R"({"startLifetime": [1, 2, 3]})", "expected an array of 2 numbers"},
      {R"({"startSpeed": "fast"})", "expected a number or [min, max]"},
      {R"({"burstCount": 1.5})", "expected an integer"},
      {R"({"sprite": "star"})", R"(expected one of "soft", "bubble", "cloud", "foam")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // The case text is put in as the whole fields object of a single component, so the reported
    // path starts with /objects/0/components/0/fields/ in each case. The second check looks for
    // the hint that tells a scene writer what would have been accepted.
    std::string error = rig.scenes.error(
        rig.engine, std::string(R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "fields": )") +
                        c.fields + "}]}]}");
    EXPECT_NE(error.find("/objects/0/components/0/fields/"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(ParticleSystemTest, TheRendererSeesTheLiveParticlesOfEnabledEmittersOnActiveObjects) {
  Engine engine;
  engine.log().setStderr(false);
  auto owned = std::make_unique<NullRenderer>();
  // Taken before the ownership moves on; it stays valid for as long as the engine keeps the render
  // system.
  NullRenderer& renderer = *owned;
  engine.addSystem(std::make_unique<RenderSystem>(engine, std::move(owned)));
  registerRenderTypes(engine.types());
  scenetest::SceneText scenes;
  scenes.mount(engine, R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera"}]},
    {"name": "A", "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 0, "burstCount": 3}}]},
    {"name": "B", "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 0, "burstCount": 2}}]}
  ]})");
  // Each call runs one frame and reads its first command, which is the pass of the only camera.
  // std::get throws if that command is of another kind.
  auto particlesDrawn = [&] {
    engine.frame(0.02);
    return std::get<CameraPass>(renderer.lastFrame().front()).particles;
  };
  EXPECT_EQ(particlesDrawn(), 5u);
  engine.activeScene()->find("/B")->setActive(false);
  EXPECT_EQ(particlesDrawn(), 3u);
}

}  // namespace
