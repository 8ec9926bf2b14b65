/*
 * Fills the registry that scene loading draws on, with the engine's component groups first and the
 * game's own after them.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "ads/AppServicesScript.h"
#include "app/LoadSceneOnStart.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/KeepAcrossScenes.h"
#include "engine/ui/UiTypes.h"
#include "menus/LoadingTypes.h"
#include "menus/MenusTypes.h"
#include "mission/MissionTypes.h"
#include "shark/SharkTypes.h"
#include "state/StateTypes.h"
#include "world/WorldTypes.h"

namespace app {

// Both Game and HeadlessGame call this before they load a scene. A new component class has to be
// added here or in one of the groups called here before scene files can name it.
void registerGameTypes(eng::TypeRegistry& types) {
  eng::registerAnimTypes(types);
  eng::registerAudioTypes(types);
  eng::registerPhysicsTypes(types);
  eng::registerRenderTypes(types);
  eng::registerUiTypes(types);
  types.add<eng::KeepAcrossScenes>();
  registerStateTypes(types);
  registerMissionTypes(types);
  registerSharkTypes(types);
  registerMenusTypes(types);
  registerLoadingTypes(types);
  registerWorldTypes(types);
  registerAdsTypes(types);
  types.add<AppServicesScript>();
  types.add<LoadSceneOnStart>();
}

}  // namespace app
