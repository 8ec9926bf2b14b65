/*
 * Moves the camera in two steps each late update: followed() picks a point on the way to the
 * mount, then clearOfScenery() corrects it. The corrected position is where the next frame's
 * easing starts.
 */
#include "shark/SimpleFixedCamera.h"

#include <cmath>

#include "shark/CameraClearance.h"
#include "shark/SafeNormalize.h"

void SimpleFixedCamera::describe(eng::TypeBuilder<SimpleFixedCamera>& b) {
  b.field("lookTarget", &SimpleFixedCamera::lookTarget)
      .field("cameraTargetPosition", &SimpleFixedCamera::cameraTargetPosition)
      .field("smoothFallowSpeed", &SimpleFixedCamera::smoothFallowSpeed)
      .field("heightFromTarget", &SimpleFixedCamera::heightFromTarget)
      .field("pitch", &SimpleFixedCamera::pitch)
      .field("yaw", &SimpleFixedCamera::yaw)
      .field("smoothRotation", &SimpleFixedCamera::smoothRotation);
}

eng::Vec3 SimpleFixedCamera::followed(eng::Vec3 mount) const {
  const eng::Vec3 at = transform().position();
  // placed_ is still false on the first run, so the camera starts on the mount instead of gliding
  // in.
  if (!placed_ || glm::distance(at, mount) > kJumpDistance) return mount;
  const float dt = static_cast<float>(time().deltaTime());
  // At speed 10 a 0.02 s frame covers 1 - exp(-0.2), about 18% of the gap.
  return eng::lerp(at, mount, 1 - std::exp(-std::max(smoothFallowSpeed, 0.0f) * dt));
}

void SimpleFixedCamera::lateUpdate() {
  const eng::GameObject* target = lookTarget.get();
  const eng::GameObject* mount = cameraTargetPosition.get();
  if (!target || !mount) return;
  eng::Transform& t = transform();
  const eng::Vec3 shark = target->transform().position();
  const eng::Vec3 wanted = followed(mount->transform().position());
  placed_ = true;
  t.setPosition(clearOfScenery(engine(), shark + eng::Vec3(0, kCameraPivotHeight, 0), wanted));
  // Taken from the corrected position; at unit length, a bias of 0.2 lifts a level view by about
  // 11 degrees.
  eng::Vec3 toTarget = safeNormalize(shark - t.position());
  t.setRotation(eng::lookRotation(toTarget + eng::Vec3(0, heightFromTarget, 0), target->transform().up()));
}
