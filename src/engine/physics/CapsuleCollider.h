#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along one axis of its object: `height` is the whole length including both caps; a height
// below twice the radius leaves a sphere.
class CapsuleCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "CapsuleCollider";
  static void describe(TypeBuilder<CapsuleCollider>& b);

  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h;
    changed();
  }
  int direction() const { return direction_; }
  // 0 X, 1 Y, 2 Z; other values are ignored.
  void setDirection(int axis);
  ShapeForm shapeForm(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace eng
