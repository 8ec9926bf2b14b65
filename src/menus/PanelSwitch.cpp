/*
 * Swaps two scene objects on a press. The new panel is activated before the old one goes; an unset
 * reference is skipped.
 */
#include "menus/PanelSwitch.h"

#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"

void PanelSwitch::describe(eng::TypeBuilder<PanelSwitch>& b) {
  b.field("show", &PanelSwitch::show).field("hide", &PanelSwitch::hide).op("Switch", &PanelSwitch::Switch);
}

void PanelSwitch::Switch() {
  menuSound::button();
  menu::setShown(show, true);
  menu::setShown(hide, false);
}
