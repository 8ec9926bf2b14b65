#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleShape.h"

namespace eng {

// An emitter of simple particles, simulated in world space on the engine's random generator so that
// a seeded run replays exactly. A cycle lasts `duration` seconds: it opens with `burstCount`
// particles and emits `emissionRate` per second; a looping emitter starts the next cycle at once, a
// one-shot emitter stops emitting and keeps playing until its last particle has died.
// The renderer draws `particles()` of every enabled emitter on an active object: as sprites of the
// emitter's `sprite` look, or, when `model` names a model file, as that file's mesh `mesh`, scaled by
// the particle's size and tumbling at up to `spin` degrees a second (debris).
class ParticleSystem : public Component {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  static void describe(TypeBuilder<ParticleSystem>& b);

  // Starts a new cycle unless one is under way; particles still alive from before live on, so a
  // one-shot effect played again while its last particles fade emits afresh. Ignored while the
  // component is not active and enabled.
  void play();
  // Ends emission; the live particles run out their lives. Not playing from here on.
  void stop();
  // Removes every live particle; emission, if any, goes on.
  void clear();
  // Sends `count` particles off at once (an animation event's burst), playing until they have died;
  // a cycle under way goes on. Ignored while the component is not active and enabled.
  void burst(int count);

  bool isPlaying() const { return run_.playing; }
  bool isStopped() const { return !run_.playing; }
  bool isEmitting() const { return run_.emitting; }
  // Emitting, or particles still alive.
  bool isAlive() const { return run_.emitting || !run_.particles.empty(); }
  std::size_t particleCount() const { return run_.particles.size(); }
  const std::vector<Particle>& particles() const { return run_.particles; }
  // Seconds into the current cycle.
  double cycleTime() const;

  float duration() const { return duration_; }
  // At least 0.05 s; takes effect from the next cycle.
  void setDuration(float seconds);
  bool looping() const { return looping_; }
  void setLooping(bool on) { looping_ = on; }
  const Color& startColor() const { return startColor_; }
  const Color& endColor() const { return endColor_; }
  ParticleShape shape() const { return shape_; }
  ParticleSprite sprite() const { return sprite_; }
  const std::string& model() const { return model_; }
  const std::string& mesh() const { return mesh_; }
  float spin() const { return spin_; }
  bool playOnEnable() const { return playOnEnable_; }

  void created() override;
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  // What one emitter is doing now; a copy of the emitter starts idle.
  struct Run {
    std::vector<Particle> particles;
    int64_t cycleTicks = 0;
    double pendingEmission = 0;
    uint32_t spawned = 0;
    bool playing = false;
    bool emitting = false;
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }
  };

  void simulate(double dt);
  void age(float dt);
  void emit(double dt);
  void emitOverTime(double seconds);
  void emitBurst();
  void spawn();

  float duration_ = 5;
  bool looping_ = true;
  FloatRange startLifetime_{5, 5};
  FloatRange startSpeed_{5, 5};
  FloatRange startSize_{1, 1};
  float endSizeScale_ = 1;
  Color startColor_;
  Color endColor_;
  float emissionRate_ = 10;
  int burstCount_ = 0;
  int maxParticles_ = 1000;
  ParticleShape shape_ = ParticleShape::Cone;
  float coneAngle_ = 25;
  float radius_ = 1;
  float gravity_ = 0;
  bool playOnEnable_ = true;
  bool unscaledTime_ = false;
  ParticleSprite sprite_ = ParticleSprite::Soft;
  std::string model_;  // relative to the assets folder; empty: sprites
  std::string mesh_;
  float spin_ = 0;
  Run run_;
};

}  // namespace eng
