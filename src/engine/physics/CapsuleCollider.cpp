#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& b) {
  b.inherit<Collider>()
      .field("radius", &CapsuleCollider::radius_)
      .field("height", &CapsuleCollider::height_)
      .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) return;
  direction_ = axis;
  changed();
}

ShapeForm CapsuleCollider::shapeForm(Vec3 scale) const {
  // Scene data may hold any integer here; an unknown axis falls back to Y rather than indexing out of range.
  int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  Vec3 s = glm::abs(scale);
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  ShapeForm form;
  form.kind = ShapeKind::Capsule;
  form.center = center() * scale;
  form.axis = axis;
  form.radius = std::abs(radius_) * across;
  form.halfSegment = std::max(0.f, std::abs(height_) * s[axis] * 0.5f - form.radius);
  return form;
}

}  // namespace eng
