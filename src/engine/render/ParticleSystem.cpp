/*
 * Simulates one emitter's particles on the CPU. Each update ages the living particles first and
 * then emits new ones, from a steady rate and from a burst at the start of each cycle; all of them
 * are made in spawn. Two flags in run_ steer this: emitting means the cycle is running, while
 * playing also covers particles left to die out after it. Ageing depends on neither flag, so
 * particles already in the air finish their flight after a stop.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"

namespace eng {

namespace {
constexpr float kMinDuration = 0.05f;  // keeps a looping cycle from spinning within one frame
constexpr float kStandardGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& b) {
  b.field("duration", &ParticleSystem::duration_)
      .field("looping", &ParticleSystem::looping_)
      .field("startLifetime", &ParticleSystem::startLifetime_)
      .field("startSpeed", &ParticleSystem::startSpeed_)
      .field("startSize", &ParticleSystem::startSize_)
      .field("endSizeScale", &ParticleSystem::endSizeScale_)
      .field("startColor", &ParticleSystem::startColor_)
      .field("endColor", &ParticleSystem::endColor_)
      .field("emissionRate", &ParticleSystem::emissionRate_)
      .field("burstCount", &ParticleSystem::burstCount_)
      .field("maxParticles", &ParticleSystem::maxParticles_)
      .field("shape", &ParticleSystem::shape_)
      .field("coneAngle", &ParticleSystem::coneAngle_)
      .field("radius", &ParticleSystem::radius_)
      .field("gravity", &ParticleSystem::gravity_)
      .field("playOnEnable", &ParticleSystem::playOnEnable_)
      .field("unscaledTime", &ParticleSystem::unscaledTime_)
      .field("sprite", &ParticleSystem::sprite_)
      .field("model", &ParticleSystem::model_)
      .field("mesh", &ParticleSystem::mesh_)
      .field("spin", &ParticleSystem::spin_)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Clear", &ParticleSystem::clear)
      .op("Emit", &ParticleSystem::burst);
}

// The bindings in describe point at the fields themselves, so the ranges are imposed here. A
// negative maxParticles_ would turn into a huge cap when spawn casts it to size_t, and a cone
// angle above 90 would send particles backwards.
void ParticleSystem::created() {
  setDuration(duration_);
  endSizeScale_ = std::max(endSizeScale_, 0.f);
  emissionRate_ = std::max(emissionRate_, 0.f);
  burstCount_ = std::max(burstCount_, 0);
  maxParticles_ = std::max(maxParticles_, 0);
  coneAngle_ = clamp(coneAngle_, 0.f, 90.f);
  radius_ = std::max(radius_, 0.f);
}

void ParticleSystem::setDuration(float seconds) { duration_ = std::max(seconds, kMinDuration); }

double ParticleSystem::cycleTime() const { return Time::toSeconds(run_.cycleTicks); }

void ParticleSystem::enabled() {
  if (playOnEnable_) play();
}

// An effect switched off vanishes; switched on again it starts afresh.
void ParticleSystem::disabled() {
  run_.particles.clear();
  run_.playing = run_.emitting = false;
}

void ParticleSystem::play() {
  // A second play during a running cycle changes nothing. After stop it begins a new cycle, and
  // particles still alive stay.
  if (run_.emitting || !isActiveAndEnabled()) return;
  run_.playing = run_.emitting = true;
  run_.cycleTicks = 0;
  run_.pendingEmission = 0;
  emitBurst();
}

void ParticleSystem::stop() { run_.playing = run_.emitting = false; }

void ParticleSystem::clear() { run_.particles.clear(); }

void ParticleSystem::burst(int count) {
  if (count <= 0 || !isActiveAndEnabled()) return;
  // Sets playing but not emitting: no cycle starts, and simulate drops the flag once the last
  // particle is gone.
  run_.playing = true;
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::update() { simulate(unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime()); }

void ParticleSystem::simulate(double dt) {
  if (dt <= 0) return;
  // Ageing comes before emission, so particles born in this step keep age 0 and their start
  // position until the next one.
  age(static_cast<float>(dt));
  if (run_.emitting) emit(dt);
  if (run_.playing && !run_.emitting && run_.particles.empty()) run_.playing = false;
}

void ParticleSystem::age(float dt) {
  // Removing the expired first keeps t below 1 in the loop that follows. The division there is
  // sound because spawn refuses lifetimes of 0 or less.
  std::erase_if(run_.particles, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  const Vec3 pull{0, -kStandardGravity * gravity_ * dt, 0};
  for (Particle& p : run_.particles) {
    p.velocity += pull;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // Size and colour are worked out from the start values, not from the last frame, so errors do
    // not build up. With endSizeScale_ 0.5, a particle halfway through its life has 0.75 of its
    // start size.
    p.size = p.startSize * lerp(1.f, endSizeScale_, t);
    p.color = lerp(startColor_, endColor_, t);
  }
}

// Walks the frame through cycle ends in whole ticks, so a cycle lasts exactly its duration.
void ParticleSystem::emit(double dt) {
  const int64_t cycle = Time::toTicks(duration_);
  int64_t left = Time::toTicks(dt);
  while (left > 0 && run_.emitting) {
    // With a 1 s cycle standing at 0.9 s and a frame of 0.25 s, the first pass emits for 0.1 s,
    // wraps and bursts, and the second emits for the remaining 0.15 s. A cycle that does not loop
    // ends at the first pass and the rest of the frame emits nothing.
    int64_t toEnd = cycle - run_.cycleTicks;
    int64_t step = std::min(left, toEnd);
    emitOverTime(Time::toSeconds(step));
    run_.cycleTicks += step;
    left -= step;
    if (run_.cycleTicks < cycle) continue;
    if (looping_) {
      run_.cycleTicks = 0;
      emitBurst();
    } else {
      run_.emitting = false;
    }
  }
}

void ParticleSystem::emitOverTime(double seconds) {
  // The fraction is carried over, so low rates still emit. At 10 a second and 0.016 s frames, each
  // frame adds 0.16; the seventh reaches 1.12, spawns one and keeps 0.12.
  run_.pendingEmission += emissionRate_ * seconds;
  double whole = std::floor(run_.pendingEmission);
  run_.pendingEmission -= whole;
  for (int i = 0; i < static_cast<int>(whole); ++i) spawn();
}

void ParticleSystem::emitBurst() {
  for (int i = 0; i < burstCount_; ++i) spawn();
}

// Draws the same number of values for every particle, whether or not it fits, so that the
// generator's sequence does not depend on the particle cap.
void ParticleSystem::spawn() {
  Random& rng = random();
  float u = rng.value();
  float phi = rng.range(0.f, kTwoPi);
  float s = rng.range(-1.f, 1.f);
  Vec3 localPos;
  Vec3 localDir;
  if (shape_ == ParticleShape::Cone) {
    // A disc at the origin; particles at its rim leave at the full cone angle.
    float rad = std::sqrt(u);
    // The square root spreads particles evenly over the disc's area. With u 0.25, radius 2 and a
    // 30 degree cone, one starts 1 unit from the axis and leaves at 15 degrees. A zero radius has
    // no rim to go by, so the tilt comes from s instead.
    float tilt = glm::radians(coneAngle_) * (radius_ > 0 ? rad : std::abs(s));
    localPos = {radius_ * rad * std::cos(phi), radius_ * rad * std::sin(phi), 0};
    localDir = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
  } else {
    // A height s drawn evenly from -1 to 1, with the matching ring radius, gives directions spread
    // evenly over the sphere.
    float ring = std::sqrt(std::max(0.f, 1 - s * s));
    localDir = {ring * std::cos(phi), ring * std::sin(phi), s};
    // The cube root fills the ball's volume evenly; a plain u would crowd the centre.
    localPos = localDir * (radius_ * std::cbrt(u));
  }
  float lifetime = startLifetime_.draw(rng);
  float speed = startSpeed_.draw(rng);
  float size = std::max(startSize_.draw(rng), 0.f);
  if (lifetime <= 0 || run_.particles.size() >= static_cast<std::size_t>(maxParticles_)) return;

  Particle p;
  p.position = transform().transformPoint(localPos);
  // Only the rotation is applied, so the object's scale does not change the speed. Both vectors
  // are in world space from here on, and particles do not follow the emitter when it moves.
  p.velocity = transform().rotation() * localDir * speed;
  p.lifetime = lifetime;
  p.startSize = p.size = size;
  p.color = startColor_;
  // From the spawn count, not the generator: a look of its own must not shift the game's draws.
  p.variant = std::fmod(float(run_.spawned++) * 0.6180339887f, 1.0f);
  run_.particles.push_back(p);
}

}  // namespace eng
