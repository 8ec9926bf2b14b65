#include "mission/TouchControls.h"

#include "engine/input/Input.h"

void TouchControls::describe(eng::TypeBuilder<TouchControls>& b) { b.field("controls", &TouchControls::controls); }

void TouchControls::update() {
  const auto* input = engine().system<eng::Input>();
  eng::GameObject* target = controls.get();
  if (!input || !target || shown_) return;
  if (input->touchSeen()) {
    shown_ = true;
    target->setActive(true);
  } else if (target->activeSelf()) {
    target->setActive(false);
  }
}
