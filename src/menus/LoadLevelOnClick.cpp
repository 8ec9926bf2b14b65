/*
 * Shows the loading panel, if one is set, then sends its own object the load message.
 */
#include "menus/LoadLevelOnClick.h"

void LoadLevelOnClick::describe(eng::TypeBuilder<LoadLevelOnClick>& b) {
  b.field("loadingPanel", &LoadLevelOnClick::loadingPanel).op("NextLevel", &LoadLevelOnClick::NextLevel);
}

void LoadLevelOnClick::NextLevel() {
  if (loadingPanel) loadingPanel->setActive(true);
  gameObject().sendMessage(kLoadMessage);
}
