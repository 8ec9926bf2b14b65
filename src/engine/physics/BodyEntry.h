#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace eng {

class Rigidbody;
struct ColliderEntry;

// What the physics scene keeps for one registered rigid body.
struct BodyEntry {
  Rigidbody* body = nullptr;
  size_t index = 0;  // in the scene's body list

  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;  // the non-trigger colliders, in the body's frame
  std::vector<ColliderEntry*> colliders;
  bool inWorld = false;
  bool structureDirty = true;
  bool childPosesDirty = false;

  bool configured = false;
  bool kinematic = false;
  float mass = 1;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  bool placed = false;
  uint32_t changes = 0;  // the transform's change count at the last sync or write-back
  Vec3 position{0};
  Quat rotation{kIdentityQuat};

  bool moving = false;  // a kinematic move is under way in this step
  Vec3 movePosition{0};
  Quat moveRotation{kIdentityQuat};
};

}  // namespace eng
