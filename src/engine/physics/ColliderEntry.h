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

// What the physics scene keeps for one registered collider. What a sync of a moved collider reads comes
// first, so that it shares as few cache lines as possible.
struct ColliderEntry {
  GameObject* object = nullptr;
  BodyEntry* body = nullptr;
  TransformWatch* watch = nullptr;       // of its object's transform
  ColliderEntry* nextInWatch = nullptr;  // the next collider on the same object
  size_t ancestry = 0;                   // the parent chain the body was resolved for
  bool needsResolve = true;
  bool settingsDirty = true;  // a setter changed the shape or the trigger flag
  bool queued = false;        // waits in the physics scene's sync list
  bool placed = false;
  bool trigger = false;
  bool inCompound = false;
  Vec3 objectPosition{0};
  Quat objectRotation{kIdentityQuat};
  Vec3 objectScale{1};
  WorldShape world;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btCollisionObject> solid;  // a static, non-trigger collider in the dynamics world
  btDbvtNode* leaf = nullptr;                // in the trigger broadphase
  BodyEntry* leafBody = nullptr;             // the body it was filed under
  btDbvtVolume leafBox;                      // the leaf's padded box, checked here before the tree is touched
  btDbvtVolume box;                          // the shape's own box, for pairs whose padded boxes meet
  uint32_t pairStep = 0;                     // the broadphase step `pairs` counts for
  int pairs = 0;                             // pairs found for this collider in that step

  Collider* collider = nullptr;
  uint32_t serial = 0;  // new on every registration, so a re-enabled collider enters its triggers again
  size_t index = 0;     // in the scene's collider list
  int childIndex = -1;  // in the body's compound shape
  btTransform localToBody = btTransform::getIdentity();
};

}  // namespace eng
