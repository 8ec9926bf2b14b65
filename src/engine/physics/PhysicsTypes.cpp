/*
 * Adds the body component and the three collider shapes to the registry it is given, and keeps no
 * state itself.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

void registerPhysicsTypes(TypeRegistry& types) {
  types.add<Rigidbody>();
  types.add<BoxCollider>();
  types.add<SphereCollider>();
  types.add<CapsuleCollider>();
}

}  // namespace eng
