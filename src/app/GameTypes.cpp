#include "app/GameTypes.h"

#include "ads/AppServicesScript.h"
#include "app/demo/DemoTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "state/StateTypes.h"

namespace app {

void registerGameTypes(eng::TypeRegistry& types) {
  eng::registerAnimTypes(types);
  eng::registerAudioTypes(types);
  eng::registerRenderTypes(types);
  eng::registerUiTypes(types);
  registerStateTypes(types);
  types.add<AppServicesScript>();
  registerDemoTypes(types);
}

}  // namespace app
