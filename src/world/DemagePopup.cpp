/*
 * Animates a text object frame by frame through its position, scale and alpha. Setup has to run
 * after created(), which finds the text whose colour it reads.
 */
#include "world/DemagePopup.h"

#include "world/FloatText.h"

void DemagePopup::describe(eng::TypeBuilder<DemagePopup>& b) { b.op("Setup", &DemagePopup::Setup); }

void DemagePopup::created() { text = gameObject().getComponent<eng::Text3D>(); }

void DemagePopup::Setup(float damgeAmount) {
  if (text) text->setText(floatText(damgeAmount));
  xVlaue = static_cast<float>(random().range(2, -2));  // one of -1, 0, 1, 2
  moveYSpeed = 2;
  if (text) textColor = text->color();
  disappearTime = DISAPPER_TIMER_MAX;
  moveVector = eng::Vec3(xVlaue * kLaunchSpeed, kLaunchSpeed, 0);
}

void DemagePopup::update() {
  const float dt = static_cast<float>(time().deltaTime());
  eng::Transform& self = transform();
  self.setPosition(self.position() + moveVector * dt);
  moveVector -= moveVector * kSlowDown * dt;

  // Grows while more than 0.25 s are left, then shrinks by one scale unit per second, through the
  // fade as well.
  const eng::Vec3 grow(disappearTime > DISAPPER_TIMER_MAX * 0.5f ? dt : -dt);
  self.setLocalScale(self.localScale() + grow);

  disappearTime -= dt;
  if (disappearTime >= 0) return;
  // An opaque text, alpha 1, lasts about a third of a second from here.
  textColor.a -= kFadeRate * dt;
  if (text) text->setColor(textColor);
  if (textColor.a < 0) engine().destroy(gameObject());
}
