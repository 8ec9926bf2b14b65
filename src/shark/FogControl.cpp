/*
 * Compares the camera's height with the fog's surface each frame, fades the fog's alpha and
 * switches the effects that belong under water. The fog component's enabled flag serves as the
 * record of the current state: going below switches the effects on only if it is still off. init
 * runs on enable and at start, and looks up only the references that are still empty.
 */
#include "shark/FogControl.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "shark/UnderWaterFog.h"
#include "state/Constant.h"

void FogControl::describe(eng::TypeBuilder<FogControl>& b) {
  b.field("FadeSpeed", &FogControl::FadeSpeed)
      .field("bubbleParticle", &FogControl::bubbleParticle)
      .field("trailArr", &FogControl::trailArr);
}

void FogControl::enabled() { init(); }

void FogControl::started() { init(); }

void FogControl::init() {
  if (!cam) cam = gameObject().getComponent<eng::Camera>();
  if (!fog) fog = gameObject().getComponent<UnderWaterFog>();
  if (!cam || !fog) return;
  if (cam->transform().position().y >= fog->height) fog->fogColor.a = 0;
}

void FogControl::update() {
  // A FadeSpeed of 0 or less would divide by zero; the rate then stays where it is.
  if (FadeSpeed > 0) Rate = eng::clamp(Rate + static_cast<float>(time().deltaTime()) / FadeSpeed, 0.0f, FadeSpeed);
  UnderWaterFog* effect = fog.get();
  const eng::Camera* camera = cam.get();
  if (!effect || !camera) return;

  // Reads the flag before this frame's switching below, so the trails follow a crossing one frame
  // later.
  if (Constant::isTrailActive) showTrails(effect->isEnabled());

  float& alpha = effect->fogColor.a;
  if (camera->transform().position().y <= effect->height) {
    if (!effect->isEnabled()) {
      effect->setEnabled(true);
      showUnderwaterEffects(true);
    }
    alpha = eng::lerp(alpha, 1.0f, Rate);
  } else {
    alpha = eng::lerp(alpha, 0.0f, Rate * 2);
    // A fade with a small factor only approaches 0, so a threshold slightly above it is needed to
    // end the fade.
    if (alpha <= 0.01f) {
      // The flag is not checked first, so a scene that starts above the surface also gets its
      // underwater effects switched off on the first update.
      effect->setEnabled(false);
      showUnderwaterEffects(false);
    }
  }
}

// Only the first two entries are the shark's trails; a shorter list is tolerated.
void FogControl::showTrails(bool on) {
  const size_t count = std::min<size_t>(trailArr.size(), 2);
  for (size_t i = 0; i < count; ++i)
    if (eng::GameObject* trail = trailArr[i].get()) trail->setActive(on);
}

void FogControl::showUnderwaterEffects(bool on) {
  if (auto* audio = engine().system<eng::AudioSystem>()) audio->setUnderwater(on);
  if (eng::GameObject* bubbles = bubbleParticle.get()) bubbles->setActive(on);
  // Picked by position: reordering the children changes which object is switched.
  if (eng::GameObject* first = gameObject().child(0)) first->setActive(on);
}
