#pragma once
#include "engine/core/Core.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

class Rigidbody;
struct ColliderEntry;

// Base of the box, sphere and capsule colliders. A collider takes part in physics while it is enabled and
// its object is active; a collider on the object of a rigid body or below it belongs to that body.
class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";
  static void describe(TypeBuilder<Collider>& b);

  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's frame (before its scale).
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);

  // The body on this object or the nearest ancestor with an active, enabled one; none for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The shape in world units for an object whose lossy scale is `scale`.
  virtual ShapeForm shapeForm(Vec3 scale) const = 0;

  void enabled() override;
  void disabled() override;

 protected:
  // Tells the physics world that the shape or the trigger flag changed.
  void changed();

 private:
  friend class PhysicsScene;

  // Never copied with the component: a copy registers on its own.
  struct Link {
    ColliderEntry* entry = nullptr;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
  };

  bool isTrigger_ = false;
  Vec3 center_{0};
  Link link_;
};

}  // namespace eng
