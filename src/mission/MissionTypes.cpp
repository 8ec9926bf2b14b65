/*
 * Adds the mission components to the type registry, one call per class. A class left out cannot be
 * looked up by name: findFirstNamed returns null at once for an unregistered type.
 */
#include "mission/MissionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "mission/AutoHide.h"
#include "mission/FreeModeScript.h"
#include "mission/GamePlayController.h"
#include "mission/LevelFailWatch.h"
#include "mission/TouchControls.h"
#include "mission/UITextTypeWriter.h"
#include "mission/pauseScript.h"

void registerMissionTypes(eng::TypeRegistry& types) {
  types.add<UITextTypeWriter>();
  types.add<pauseScript>();
  types.add<FreeModeScript>();
  types.add<GamePlayController>();
  types.add<AutoHide>();
  types.add<TouchControls>();
  types.add<LevelFailWatch>();
}
