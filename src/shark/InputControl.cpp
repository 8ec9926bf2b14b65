/*
 * Turns the player's bindings into pitch, sprint and bite commands for the shark. Each update
 * polls them and goes through the same operations that the on-screen controls call, so both write
 * the same shark fields and the last call wins. Two flags remember what the keys last commanded,
 * which lets a release be sent once.
 */
#include "shark/InputControl.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "shark/SharkController.h"
#include "state/ControlBindings.h"
#include "state/PlayerSettings.h"

namespace {
// The shark pitches nose-down for a positive command.
constexpr float kDive = 1;
}  // namespace

void InputControl::describe(eng::TypeBuilder<InputControl>& b) {
  b.field("sharkControl", &InputControl::sharkControl)
      .field("upDownControls", &InputControl::upDownControls)
      .field("sprintControl", &InputControl::sprintControl)
      .op("OnMoveUpDown", &InputControl::OnMoveUpDown)
      .op("OnSprint", &InputControl::OnSprint)
      .op("OnStopSharkOnComplete", &InputControl::OnStopSharkOnComplete);
}

void InputControl::started() {
  if (!sharkControl) findShark();
  // Read once, so a change of the setting does not reach a component that has already started.
  if (const auto* prefs = engine().system<eng::Prefs>())
    invertClimb_ = prefs->getInt(PlayerSettings::kInvertClimb, 0) == 1;
}

void InputControl::update() {
  // While time is stopped the flags keep their values, so a key released during a pause is noticed
  // on the first update after it.
  if (time().timeScale() > 0) readKeys();
}

bool InputControl::allowed(const eng::Ref<eng::GameObject>& control) { return !control || control->activeSelf(); }

// Held dive/climb keys keep the pitch commanded every frame (a released pointer would let it fade);
// letting go levels out at once, as the on-screen control's release does.
void InputControl::readKeys() {
  const auto* input = engine().system<eng::Input>();
  SharkController* shark = sharkControl.get();
  if (!input || !shark) return;
  const ControlBindings& keys = ControlBindings::of(engine());
  // If the level hides the control while a key is held, this becomes 0 and counts as a release.
  const float upDown = allowed(upDownControls) ? keys.axis(*input, ControlAction::Climb, ControlAction::Dive) : 0.f;
  if (upDown != 0) {
    // The inversion applies to the bound input only; a direct call of OnMoveUpDown is passed on as
    // it is.
    OnMoveUpDown((invertClimb_ ? -upDown : upDown) * kDive);
    keyDiving_ = true;
  } else if (keyDiving_) {
    // Sent once, because a 0 in every idle frame would overwrite the pitch set by the on-screen
    // control.
    OnMoveUpDown(0);
    keyDiving_ = false;
  }
  const bool sprint = allowed(sprintControl) && keys.held(*input, ControlAction::Sprint);
  // Only changes are passed on: OnSprint also writes forward, and calling it every frame would
  // keep overwriting that value.
  if (sprint != keySprinting_) {
    OnSprint(sprint);
    keySprinting_ = sprint;
  }
  // Acts on the press, not while held, and is tied to no on-screen control.
  if (keys.pressed(*input, ControlAction::Bite)) shark->Attacking();
}

void InputControl::findShark() { sharkControl = engine().findFirst<SharkController>(); }

void InputControl::OnMoveUpDown(float val) {
  if (SharkController* shark = sharkControl.get()) {
    shark->pitch = val;
    return;
  }
  findShark();
}

void InputControl::OnSprint(bool boolValue) {
  if (SharkController* shark = sharkControl.get()) {
    shark->forward = 2;
    shark->isSprint = boolValue;
  }
}

void InputControl::OnStopSharkOnComplete() {
  // Without a shark this does nothing, but OnMoveUpDown then searches for one, and OnSprint(false)
  // reaches it if it is found.
  if (SharkController* shark = sharkControl.get()) shark->pitch = 0;
  OnMoveUpDown(0);
  OnSprint(false);
}
