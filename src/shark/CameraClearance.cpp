#include "shark/CameraClearance.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace {

// More than the distance from the eye to a corner of the near plane (0.46 m at 60 degrees, 16:9).
constexpr float kClearance = 0.6f;
constexpr int kMostBodiesPassed = 8;

bool isScenery(const eng::RaycastHit& hit) {
  if (hit.rigidbody || !hit.collider) return false;
  const auto* look = hit.collider->gameObject().getComponent<eng::MeshRenderer>();
  return look && look->isEnabled();
}

// How far along the ray the first piece of scenery lies, looking past moving bodies in the way.
std::optional<float> sceneryAlong(eng::PhysicsWorld& physics, eng::Vec3 from, eng::Vec3 direction, float length) {
  float travelled = 0;
  for (int i = 0; i < kMostBodiesPassed && travelled < length; ++i) {
    const auto hit = physics.raycast(from + direction * travelled, direction, length - travelled, false);
    if (!hit) return std::nullopt;
    if (isScenery(*hit)) return travelled + hit->distance;
    travelled += hit->distance + 0.01f;  // from inside that body on, it is no longer reported
  }
  return std::nullopt;
}

}  // namespace

eng::Vec3 clearOfScenery(eng::Engine& engine, eng::Vec3 pivot, eng::Vec3 wanted) {
  auto* physics = engine.system<eng::PhysicsWorld>();
  const eng::Vec3 offset = wanted - pivot;
  const float length = glm::length(offset);
  if (!physics || length < 1e-4f) return wanted;
  const eng::Vec3 direction = offset / length;
  eng::Vec3 at = wanted;
  if (auto blocked = sceneryAlong(*physics, pivot, direction, length + kClearance))
    at = pivot + direction * std::max(*blocked - kClearance, 0.0f);
  if (auto ground = sceneryAlong(*physics, at, {0, -1, 0}, kClearance)) at.y += kClearance - *ground;
  return at;
}
