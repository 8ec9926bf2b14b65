/*
 * Adds the listed component types to the registry in one call. Nothing is discovered
 * automatically: a component that this call is to register needs its header included above and its
 * own add line.
 */
#include "menus/MenusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "menus/KeyShortcut.h"
#include "menus/LevelManager.h"
#include "menus/MenuFocus.h"
#include "menus/PanelSwitch.h"
#include "menus/PlayerSelection.h"
#include "menus/RewardScript.h"
#include "menus/ScreenNotice.h"
#include "menus/SettingsPanel.h"
#include "menus/mmManager.h"
#include "menus/modeSelection.h"
#include "menus/myDailyRewardScript.h"

void registerMenusTypes(eng::TypeRegistry& types) {
  types.add<mmManager>();
  types.add<KeyShortcut>();
  types.add<MenuFocus>();
  types.add<PanelSwitch>();
  types.add<SettingsPanel>();
  types.add<modeSelection>();
  types.add<LevelManager>();
  types.add<PlayerSelection>();
  types.add<myDailyRewardScript>();
  types.add<RewardScript>();
  types.add<ScreenNotice>();
}
