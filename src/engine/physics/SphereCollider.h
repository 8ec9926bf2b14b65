#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "SphereCollider";
  static void describe(TypeBuilder<SphereCollider>& b);

  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }
  // A sphere stays round: the largest scale axis sets its radius.
  ShapeForm shapeForm(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
