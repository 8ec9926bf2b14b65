/*
 * Registers the component types of the world folder with the engine's type registry, one `add` for
 * each class included above. The shown classes supply a `kTypeName` and a static `describe` for
 * this.
 */
#include "world/WorldTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/BoatAttckScript.h"
#include "world/BoatScript.h"
#include "world/CollectCoinBags.h"
#include "world/ColliderWithShark.h"
#include "world/CreateTimeLine.h"
#include "world/DemagePopup.h"
#include "world/Destructible.h"
#include "world/DrownToSwim.h"
#include "world/FishKill.h"
#include "world/HumanEat.h"
#include "world/HumanEatNew.h"
#include "world/HumanKill.h"
#include "world/Level4Script.h"
#include "world/LevelController.h"
#include "world/Meat.h"
#include "world/ParticleAutoDestruction.h"
#include "world/RingCalaculate.h"
#include "world/RingCollection.h"
#include "world/StrikePopup.h"
#include "world/SwimingGirlKill.h"
#include "world/WaypointController.h"
#include "world/WoodenChestOpen.h"
#include "world/baloonScript.h"

// A new world component needs both its include and a line here. Base classes such as `Edible` are
// not added: `Meat` pulls in that description through its own `describe`.
void registerWorldTypes(eng::TypeRegistry& types) {
  types.add<BoatAttckScript>();
  types.add<BoatScript>();
  types.add<ColliderWithShark>();
  types.add<Destructible>();
  types.add<DemagePopup>();
  types.add<StrikePopup>();
  types.add<Level4Script>();
  types.add<WaypointController>();
  types.add<ParticleAutoDestruction>();
  types.add<LevelController>();
  types.add<CreateTimeLine>();
  // Prey and pick-ups.
  types.add<HumanEat>();
  types.add<HumanEatNew>();
  types.add<Meat>();
  types.add<DrownToSwim>();
  types.add<HumanKill>();
  types.add<FishKill>();
  types.add<SwimingGirlKill>();
  types.add<baloonScript>();
  types.add<WoodenChestOpen>();
  types.add<CollectCoinBags>();
  types.add<RingCollection>();
  types.add<RingCalaculate>();
}
