/*
 * A box aligned with its object's axes; its setter reports every call, so a registered collider is
 * reshaped at the next sync.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  static void describe(TypeBuilder<BoxCollider>& b);

  Vec3 size() const { return size_; }
  void setSize(Vec3 s) {
    size_ = s;
    changed();
  }
  ShapeForm shapeForm(Vec3 scale) const override;

 private:
  Vec3 size_{1};
};

}  // namespace eng
