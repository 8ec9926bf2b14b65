/*
 * Runs a screen fade as a sequence that changes the coverage once per frame, while postRender()
 * draws the quad from the material. The static calls all act on the instance that enabled() last
 * stored. In() and Out() meet in begin(), which stops the running fade before starting the next.
 * Coverage is held in alpha, in color.a and in the material, so changes go through Alpha() to keep
 * the three equal.
 */
#include "state/CameraFadeNew.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

void CameraFadeNew::describe(eng::TypeBuilder<CameraFadeNew>& b) {
  b.field("color", &CameraFadeNew::color)
      .field("alpha", &CameraFadeNew::alpha)
      .op("In", &CameraFadeNew::bindIn)
      .op("Out", &CameraFadeNew::bindOut);
}

eng::Color CameraFadeNew::Color() {
  CameraFadeNew* fade = Instance();
  return fade ? fade->color : eng::Color::clear;
}

void CameraFadeNew::Color(const eng::Color& value) {
  CameraFadeNew* fade = Instance();
  if (!fade) return;
  fade->color = {value.r, value.g, value.b, fade->color.a};
  fade->updateMaterial();
}

float CameraFadeNew::Alpha() {
  CameraFadeNew* fade = Instance();
  return fade ? fade->alpha : 0.0f;
}

void CameraFadeNew::Alpha(float value) {
  CameraFadeNew* fade = Instance();
  // NaN would pass through the clamp and compare unequal to everything, so it is refused first.
  if (!fade || std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == fade->alpha) return;
  fade->alpha = value;
  fade->color.a = value;
  fade->updateMaterial();
}

void CameraFadeNew::In(float duration, bool restart, bool fixedDuration) { In({}, duration, restart, fixedDuration); }

void CameraFadeNew::In(Callback callback, float duration, bool restart, bool fixedDuration) {
  begin(&CameraFadeNew::fadeIn, std::move(callback), duration, restart, fixedDuration);
}

void CameraFadeNew::Out(float duration, bool restart, bool fixedDuration) { Out({}, duration, restart, fixedDuration); }

void CameraFadeNew::Out(Callback callback, float duration, bool restart, bool fixedDuration) {
  begin(&CameraFadeNew::fadeOut, std::move(callback), duration, restart, fixedDuration);
}

void CameraFadeNew::begin(eng::Sequence (CameraFadeNew::*fade)(Callback, float, bool, bool), Callback callback,
                          float duration, bool restart, bool fixedDuration) {
  CameraFadeNew* instance = Instance();
  if (!instance) return;
  instance->stopAllSequences();
  instance->startSequence((instance->*fade)(std::move(callback), duration, restart, fixedDuration));
}

eng::Sequence CameraFadeNew::fadeIn(Callback callback, float duration, bool restart, bool fixedDuration) {
  if (restart) {
    Alpha(1);
  } else if (fixedDuration) {
    // From coverage 0.5, a duration of 2 becomes 4; the remaining half then takes 2 seconds. At
    // coverage 0 the result is infinite and the loop below ends at once.
    duration /= Alpha();
  }
  // A non-positive length is an instant fade, never one that runs the wrong way.
  if (!(duration > 0)) duration = 0;
  float i = Alpha();
  // Tests the next step before writing. With duration 1 and frames of 0.4 s, a fade from 1 shows
  // 1, then 0.6, then 0.2 fails the test and the end value is set exactly.
  while (duration > 0 && i - static_cast<float>(time().deltaTime()) / duration > 0) {
    Alpha(i);
    co_await eng::nextFrame();
    i -= static_cast<float>(time().deltaTime()) / duration;
  }
  Alpha(0);
  if (callback) callback();
}

eng::Sequence CameraFadeNew::fadeOut(Callback callback, float duration, bool restart, bool fixedDuration) {
  if (restart) {
    Alpha(0);
  } else if (fixedDuration) {
    // The mirror of fadeIn: what remains is the distance to 1.
    duration /= 1 - Alpha();
  }
  if (!(duration > 0)) duration = 0;
  float i = Alpha();
  while (duration > 0 && i + static_cast<float>(time().deltaTime()) / duration < 1) {
    Alpha(i);
    co_await eng::nextFrame();
    i += static_cast<float>(time().deltaTime()) / duration;
  }
  Alpha(1);
  if (callback) callback();
}

void CameraFadeNew::created() {
  // Scene data can hold any number, so the range is enforced here before enabled() copies the
  // colour into the material.
  alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
  color.a = alpha;
}

void CameraFadeNew::enabled() {
  // Built once and kept when the component is disabled and enabled again.
  if (!material) {
    materialColorID = FadeMaterial::propertyId("_Color");
    material.emplace();
    material->setColor(materialColorID, color);
  }
  instance_ = this;
}

void CameraFadeNew::disabled() {
  // A fade left running would go on writing to whichever fade is enabled next.
  stopAllSequences();
  // Another fade may have taken the slot since, and it must keep it.
  if (instance_ == this) instance_ = nullptr;
}

void CameraFadeNew::updateMaterial() {
  if (material) material->setColor(materialColorID, color);
}

void CameraFadeNew::postRender() {
  auto* render = engine().system<eng::RenderSystem>();
  // The quad takes the material's colour, so a direct write to color shows only after
  // updateMaterial().
  if (render && material) render->drawScreenQuad(material->color());
}
