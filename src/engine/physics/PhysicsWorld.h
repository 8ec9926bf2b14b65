#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeForm.h"

namespace eng {

class Collider;
class PhysicsScene;
class Rigidbody;

// The physics of one engine: bodies, colliders, trigger events and ray casts, stepped by the engine's
// fixed physics step. Add it to the engine before any collider or body is created:
//   engine.addSystem(std::make_unique<PhysicsWorld>());
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const;
  void setGravity(Vec3 g);

  // The nearest collider along the ray. Colliders that contain the origin are not reported; triggers
  // only when `hitTriggers` is true.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                    bool hitTriggers = true);

  // Engine side: the components register themselves while they are enabled and active.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  // A registered collider's shape or trigger flag changed.
  void colliderChanged(Collider& c);
  // The enabled colliders of a registered body, as they stand now.
  std::vector<WorldShape> bodyShapes(Rigidbody& b);

  void simulate(double step) override;
  void afterSimulate() override;

 private:
  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace eng
