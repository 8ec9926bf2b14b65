#pragma once

namespace eng {

class TypeRegistry;

// Makes Rigidbody, BoxCollider, SphereCollider and CapsuleCollider known to scene files.
void registerPhysicsTypes(TypeRegistry& types);

}  // namespace eng
