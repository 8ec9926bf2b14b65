/*
 * Turns a bound action or a lost window focus into a click on its own button. started() checks the
 * action name once, and update() looks it up only when that check passed, so the lookup there has
 * a value.
 */
#include "menus/KeyShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "menus/MenuFocus.h"
#include "state/ControlBindings.h"

void KeyShortcut::describe(eng::TypeBuilder<KeyShortcut>& b) {
  b.field("action", &KeyShortcut::action).field("onFocusLost", &KeyShortcut::onFocusLost);
}

void KeyShortcut::started() {
  actionKnown_ = ControlBindings::actionNamed(action).has_value();
  if (!actionKnown_) log().error("KeyShortcut on " + gameObject().name() + ": no action named '" + action + "'");
}

void KeyShortcut::enabled() { enabledFrame_ = time().frameCount(); }

void KeyShortcut::update() {
  if (!actionKnown_ || time().frameCount() == enabledFrame_ || !MenuFocus::takesKeys(gameObject())) return;
  const auto* input = engine().system<eng::Input>();
  if (input && ControlBindings::of(engine()).pressed(*input, *ControlBindings::actionNamed(action))) press();
}

// Losing focus skips the checks of update(), so it presses even while another panel has the keys.
void KeyShortcut::appFocus(bool focused) {
  if (!focused && onFocusLost) press();
}

bool KeyShortcut::press() {
  auto* button = gameObject().getComponent<eng::Button>();
  return button && button->click();
}
