/*
 * Registers the radius for type description and builds the sphere's scaled ShapeForm.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace eng {

void SphereCollider::describe(TypeBuilder<SphereCollider>& b) {
  b.inherit<Collider>().field("radius", &SphereCollider::radius_);
}

ShapeForm SphereCollider::shapeForm(Vec3 scale) const {
  Vec3 s = glm::abs(scale);
  ShapeForm form;
  form.kind = ShapeKind::Sphere;
  form.center = center() * scale;
  // Mirrored scales keep a positive radius: 0.5 under scale (1, -3, 2) gives 1.5.
  form.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return form;
}

}  // namespace eng
