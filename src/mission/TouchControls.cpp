/*
 * Polls the input and the saved setting each frame and keeps the target object inactive until one
 * of them allows it.
 */
#include "mission/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "state/PlayerSettings.h"

void TouchControls::describe(eng::TypeBuilder<TouchControls>& b) { b.field("controls", &TouchControls::controls); }

void TouchControls::update() {
  const auto* input = engine().system<eng::Input>();
  eng::GameObject* target = controls.get();
  // shown_ is a one-way latch: once it is set, this component leaves the active flag alone and
  // cannot undo a panel's hiding.
  if (!input || !target || shown_) return;
  const auto* prefs = engine().system<eng::Prefs>();
  const bool always = prefs && prefs->getInt(PlayerSettings::kTouchControls, 0) == 1;
  if (input->touchSeen() || always) {
    shown_ = true;
    target->setActive(true);
  } else if (target->activeSelf()) {
    target->setActive(false);
  }
}
