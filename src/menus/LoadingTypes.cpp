/*
 * Adds twelve component types to the registry it is given, one call per type. KeyShortcut,
 * LevelManager and MenuFocus are not among them. A new component joins this group with its header
 * above and its own add call in the function.
 */
#include "menus/LoadingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "menus/GameUrl.h"
#include "menus/InGamePromo.h"
#include "menus/LoadLevelOnClick.h"
#include "menus/Loading.h"
#include "menus/LoadingScreen1.h"
#include "menus/LoadingScreen2.h"
#include "menus/NewSharkUnlock.h"
#include "menus/ObjectActive.h"
#include "menus/PromotionGameNew.h"
#include "menus/RateButton.h"
#include "menus/RateUsScript.h"
#include "menus/SceneSwitcher.h"

void registerLoadingTypes(eng::TypeRegistry& types) {
  types.add<Loading>();
  types.add<LoadingScreen1>();
  types.add<LoadingScreen2>();
  types.add<LoadLevelOnClick>();
  types.add<SceneSwitcher>();
  types.add<ObjectActive>();
  types.add<NewSharkUnlock>();
  types.add<RateUsScript>();
  types.add<RateButton>();
  types.add<GameUrl>();
  types.add<InGamePromo>();
  types.add<PromotionGameNew>();
}
