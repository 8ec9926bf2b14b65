/*
 * Builds convex Bullet shapes from forms and tests placed pairs for overlap. Pairs with a sphere
 * are settled by the closest point on the other shape; the rest go to Bullet's distance solver.
 */
#include "engine/physics/BulletShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

namespace {

// Smallest half extent or radius passed on, so a flat box still has some volume.
constexpr float kMinDimension = 1e-4f;
// Slack that lets exact contact count despite rounding.
constexpr float kTouch = 1e-5f;

bool sphereOverlaps(const WorldShape& sphere, const WorldShape& other) {
  Vec3 p = closestPoint(other, sphere.position);
  Vec3 d = p - sphere.position;
  float r = sphere.form.radius + kTouch;
  return glm::dot(d, d) <= r * r;
}

}  // namespace

std::unique_ptr<btConvexShape> makeShape(const ShapeForm& form) {
  float radius = std::max(form.radius, kMinDimension);
  switch (form.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(toBt(glm::max(form.halfExtents, Vec3(kMinDimension))));
      // Bullet gives a box a default margin, which shapesOverlap would add to the measured
      // distance.
      box->setMargin(0);
      return box;
    }
    case ShapeKind::Sphere: return std::make_unique<btSphereShape>(radius);
    case ShapeKind::Capsule: {
      // Bullet's capsule height runs between the cap centres and leaves the caps out.
      float height = 2 * form.halfSegment;
      if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, height);
      if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, height);
      return std::make_unique<btCapsuleShape>(radius, height);
    }
  }
  return nullptr;
}

bool shapesOverlap(const ColliderEntry& a, const ColliderEntry& b) {
  if (a.world.form.kind == ShapeKind::Sphere) return sphereOverlaps(a.world, b.world);
  if (b.world.form.kind == ShapeKind::Sphere) return sphereOverlaps(b.world, a.world);
  btTransform ta = toBt(a.world);
  btTransform tb = toBt(b.world);
  // The solver's starting direction; coinciding centres give none, so they are answered before it
  // runs.
  btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (guess.length2() < 1e-12f) return true;  // each shape contains its own centre
  btGjkEpaSolver2::sResults result;
  // Distance works on the shapes without their margins; the margins are the capsule radii.
  if (btGjkEpaSolver2::Distance(a.shape.get(), ta, b.shape.get(), tb, guess, result))
    return result.distance <= a.shape->getMargin() + b.shape->getMargin() + kTouch;
  return true;  // the cores intersect, or touch so closely that the solver gives up
}

}  // namespace eng
