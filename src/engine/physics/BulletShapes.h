#pragma once
#include <memory>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

struct ColliderEntry;

// The backend shape for a collider. Boxes get no rounding margin, so every shape is exact.
std::unique_ptr<btConvexShape> makeShape(const ShapeForm& form);
// Whether two placed colliders overlap; touching counts.
bool shapesOverlap(const ColliderEntry& a, const ColliderEntry& b);

}  // namespace eng
