/*
 * Adds the five state components to the given type registry; a new component needs its own include
 * and line here.
 */
#include "state/StateTypes.h"

#include "engine/core/TypeRegistry.h"
#include "state/AudioManager.h"
#include "state/CameraFade.h"
#include "state/CameraFadeNew.h"
#include "state/CashCalculate.h"
#include "state/VariableIntilize.h"

void registerStateTypes(eng::TypeRegistry& types) {
  types.add<VariableIntilize>();
  types.add<CashCalculate>();
  types.add<AudioManager>();
  types.add<CameraFade>();
  types.add<CameraFadeNew>();
}
