#pragma once
#include "engine/math/Math.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// The nearest thing a ray met.
struct RaycastHit {
  float distance = 0;  // from the ray's origin to `point`
  Vec3 point{0};
  Vec3 normal{0};  // unit surface normal at `point`
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or none for a static collider
  Transform* transform = nullptr;  // the body's transform, or the collider's when it has no body
};

}  // namespace eng
