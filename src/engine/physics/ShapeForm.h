#pragma once
#include "engine/math/Math.h"

namespace eng {

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world units (its object's lossy scale already applied), placed in the frame of
// the collider's object: `center` is the offset of the shape from the object's origin.
struct ShapeForm {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0};
  Vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;     // sphere, capsule
  float halfSegment = 0;   // capsule: half the distance between the two cap centres
  int axis = 1;            // capsule: 0 X, 1 Y, 2 Z of the object's frame

  bool operator==(const ShapeForm&) const = default;
};

// A shape placed in the world: `position` is the world centre of the shape.
struct WorldShape {
  ShapeForm form;
  Vec3 position{0};
  Quat rotation{kIdentityQuat};

  bool operator==(const WorldShape&) const = default;
};

}  // namespace eng
