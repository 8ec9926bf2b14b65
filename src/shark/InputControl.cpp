#include "shark/InputControl.h"

#include "shark/SharkController.h"

void InputControl::describe(eng::TypeBuilder<InputControl>& b) {
  b.field("sharkControl", &InputControl::sharkControl)
      .op("OnMoveUpDown", &InputControl::OnMoveUpDown)
      .op("OnSprint", &InputControl::OnSprint)
      .op("OnStopSharkOnComplete", &InputControl::OnStopSharkOnComplete);
}

void InputControl::started() {
  if (!sharkControl) findShark();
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
  if (SharkController* shark = sharkControl.get()) shark->pitch = 0;
  OnMoveUpDown(0);
  OnSprint(false);
}
