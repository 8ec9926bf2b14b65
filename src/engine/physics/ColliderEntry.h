#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

class Collider;
class GameObject;
struct BodyEntry;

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
  btBroadphaseProxy* proxy = nullptr;
  bool proxyTrigger = false;  // the classification the proxy was filtered with
  int pairs = 0;              // overlapping pairs the broadphase holds for this collider
  BodyEntry* proxyBody = nullptr;
  std::unique_ptr<btCollisionObject> solid;  // a static, non-trigger collider in the dynamics world
};

}  // namespace eng
