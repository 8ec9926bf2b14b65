/*
 * Adds the two demo components to the type registry it is given.
 */
#include "app/demo/DemoTypes.h"

#include "app/demo/DemoBeacon.h"
#include "app/demo/DemoMover.h"

namespace app {

void registerDemoTypes(eng::TypeRegistry& types) {
  types.add<DemoMover>();
  types.add<DemoBeacon>();
}

}  // namespace app
