#pragma once
#include <optional>

#include "engine/physics/ShapeForm.h"

// Exact point and ray queries on the three collider shapes, in world space.
namespace eng {

struct Aabb {
  Vec3 min{0};
  Vec3 max{0};
};

struct ShapeRayHit {
  float distance = 0;
  Vec3 normal{0};
};

Aabb bounds(const WorldShape& shape);
// Points on the surface count as inside.
bool contains(const WorldShape& shape, Vec3 point);
// The point itself when it is inside.
Vec3 closestPoint(const WorldShape& shape, Vec3 point);
// `direction` is unit length. A ray that starts inside the shape does not hit it.
std::optional<ShapeRayHit> raycast(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace eng
