/*
 * Describes the box's own field and derives its form from size and scale.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::describe(TypeBuilder<BoxCollider>& b) { b.inherit<Collider>().field("size", &BoxCollider::size_); }

ShapeForm BoxCollider::shapeForm(Vec3 scale) const {
  ShapeForm s;
  s.kind = ShapeKind::Box;
  s.center = center() * scale;
  // abs keeps mirrored scales from giving negative extents.
  s.halfExtents = glm::abs(size_ * scale) * 0.5f;
  return s;
}

}  // namespace eng
