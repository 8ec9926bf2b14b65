#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

class Collider;
class GameObject;
struct BodyEntry;
struct TransformWatch;

// What the physics scene keeps for one registered collider.
struct ColliderEntry {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  uint32_t serial = 0;  // new on every registration, so a re-enabled collider enters its triggers again
  size_t index = 0;     // in the scene's collider list

  BodyEntry* body = nullptr;
  bool needsResolve = true;
  bool settingsDirty = true;  // a setter changed the shape or the trigger flag
  size_t ancestry = 0;        // the parent chain the body was resolved for
  bool trigger = false;
  bool inCompound = false;
  int childIndex = -1;  // in the body's compound shape

  bool placed = false;
  Vec3 objectPosition{0};
  Quat objectRotation{kIdentityQuat};
  Vec3 objectScale{1};
  WorldShape world;
  btTransform localToBody = btTransform::getIdentity();

  std::unique_ptr<btConvexShape> shape;
  btDbvtNode* leaf = nullptr;      // in the trigger broadphase
  BodyEntry* leafBody = nullptr;   // the body it was filed under
  size_t leafIndex = 0;            // among the body colliders of the broadphase
  bool queued = false;             // waits in the physics scene's sync list
  TransformWatch* watch = nullptr;  // of its object's transform
  std::unique_ptr<btCollisionObject> solid;  // a static, non-trigger collider in the dynamics world
};

}  // namespace eng
