/*
 * Lays a decaying wobble over the camera's pose and removes that same offset and turn before the
 * next one is added. A kick stores only an amplitude and a start time; lateUpdate derives the jolt
 * from the time passed since then. takeBack resets what it removed to zero and identity, so
 * calling it again, from update or on disable, changes nothing.
 */
#include "shark/CameraShake.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831853f;

// Two unrelated wobbles per axis, so the jolt does not read as a plain sway.
float wobble(float t, float hz, float phase) { return std::sin(kTwoPi * hz * t + phase); }

}  // namespace

void CameraShake::describe(eng::TypeBuilder<CameraShake>& b) {
  b.field("biteMetres", &CameraShake::biteMetres)
      .field("strikeMetres", &CameraShake::strikeMetres)
      .field("settleSeconds", &CameraShake::settleSeconds)
      .field("lastsSeconds", &CameraShake::lastsSeconds)
      .field("degreesPerMetre", &CameraShake::degreesPerMetre)
      .op("Bite", &CameraShake::Bite)
      .op("Strike", &CameraShake::Strike);
}

void CameraShake::kick(float metres) {
  // Written as a negation so that NaN is rejected along with zero and negative values.
  if (!(metres > 0)) return;
  // What is left of the running jolt, by the same decay as in lateUpdate. A 0.3 strike has about
  // 0.11 left after 0.08 s, so a 0.12 bite replaces it then, but not right after the strike.
  const float left =
      shaking()
          ? amplitude_ * std::exp(-static_cast<float>(time().time() - startedAt_) / std::max(settleSeconds, 1e-3f))
          : 0.0f;
  if (left >= metres) return;
  amplitude_ = metres;
  startedAt_ = time().time();
}

void CameraShake::takeBack() {
  eng::Transform& t = transform();
  t.setPosition(t.position() - appliedOffset_);
  // The turn was multiplied on the right, so its inverse must go on the right too.
  t.setRotation(t.rotation() * glm::inverse(appliedTurn_));
  appliedOffset_ = eng::Vec3(0);
  appliedTurn_ = eng::Quat(1, 0, 0, 0);
}

void CameraShake::update() { takeBack(); }

void CameraShake::lateUpdate() {
  if (!shaking()) return;
  const float t = static_cast<float>(time().time() - startedAt_);
  if (t >= lastsSeconds) {
    amplitude_ = 0;
    return;
  }
  const float a = amplitude_ * std::exp(-t / std::max(settleSeconds, 1e-3f));
  // The weights 0.7 and 0.3 add up to 1, which keeps the throw on each axis within a.
  const float x = a * (0.7f * wobble(t, 19, 0.3f) + 0.3f * wobble(t, 31, 1.9f));
  const float y = a * (0.7f * wobble(t, 23, 1.1f) + 0.3f * wobble(t, 37, 2.7f));
  const float roll = degreesPerMetre * a * wobble(t, 13, 0.7f);
  eng::Transform& tr = transform();
  appliedOffset_ = tr.right() * x + tr.up() * y;
  appliedTurn_ = eng::fromEuler({-degreesPerMetre * y, 0, roll});
  tr.setPosition(tr.position() + appliedOffset_);
  tr.setRotation(tr.rotation() * appliedTurn_);
}
