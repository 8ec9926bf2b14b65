/*
 * Sets two camera behaviours on its own object to opposite enabled states at start and inverts
 * both on a key press. They stay opposite only while nothing else changes either flag.
 */
#include "shark/SimpleCamera.h"

#include "engine/input/Input.h"
#include "shark/SimpleFixedCamera.h"
#include "shark/SimpleFreeCamera.h"

void SimpleCamera::started() {
  simpleFixCamera = gameObject().getComponent<SimpleFixedCamera>();
  simpleFreeCamera = gameObject().getComponent<SimpleFreeCamera>();
  if (SimpleFixedCamera* fixed = simpleFixCamera.get()) fixed->setEnabled(true);
  if (SimpleFreeCamera* free = simpleFreeCamera.get()) free->setEnabled(false);
}

void SimpleCamera::update() {
  const eng::Input* input = engine().system<eng::Input>();
  if (!input || !input->keyDown("c")) return;
  // Each flag is inverted separately, so one missing behaviour does not block the other.
  if (SimpleFixedCamera* fixed = simpleFixCamera.get()) fixed->setEnabled(!fixed->isEnabled());
  if (SimpleFreeCamera* free = simpleFreeCamera.get()) free->setEnabled(!free->isEnabled());
}
