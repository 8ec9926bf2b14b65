/*
 * Adds the subsystem's component classes to the registry it is given, one call per class. The
 * headers are included because each class is named as a template argument. The registry is changed
 * in place, and nothing is kept here between calls.
 */
#include "shark/SharkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "shark/BiteAttacker.h"
#include "shark/BiteDectector.h"
#include "shark/CameraShake.h"
#include "shark/ChangeAimColor.h"
#include "shark/DolphinRide.h"
#include "shark/DolphinUpDownHander.h"
#include "shark/FogControl.h"
#include "shark/HurtDetectorL.h"
#include "shark/HurtDetectorR.h"
#include "shark/InputControl.h"
#include "shark/JoystickMover.h"
#include "shark/MeatDetector.h"
#include "shark/PlayerStats.h"
#include "shark/SetSharkModel.h"
#include "shark/SetSharkTexture.h"
#include "shark/SetYPostionScript.h"
#include "shark/SharkController.h"
#include "shark/SharkMovement.h"
#include "shark/SimpleCamera.h"
#include "shark/SimpleFixedCamera.h"
#include "shark/SimpleFreeCamera.h"
#include "shark/UnderWaterFog.h"

// A new component needs its include above and its own line here. Classes without a describe() of
// their own, such as SimpleCamera, are added the same way as the rest.
void registerSharkTypes(eng::TypeRegistry& types) {
  types.add<SharkController>();
  types.add<SetSharkModel>();
  types.add<PlayerStats>();
  types.add<BiteDectector>();
  types.add<BiteAttacker>();
  types.add<HurtDetectorL>();
  types.add<HurtDetectorR>();
  types.add<MeatDetector>();
  types.add<InputControl>();
  types.add<SharkMovement>();
  types.add<DolphinRide>();
  types.add<DolphinUpDownHander>();
  types.add<JoystickMover>();
  types.add<SimpleCamera>();
  types.add<CameraShake>();
  types.add<SimpleFixedCamera>();
  types.add<SimpleFreeCamera>();
  types.add<UnderWaterFog>();
  types.add<FogControl>();
  types.add<SetYPostionScript>();
  types.add<SetSharkTexture>();
  types.add<ChangeAimColor>();
}
