#include "shark/SimpleFixedCamera.h"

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

void SimpleFixedCamera::lateUpdate() {
  const eng::GameObject* target = lookTarget.get();
  const eng::GameObject* mount = cameraTargetPosition.get();
  if (!target || !mount) return;
  eng::Transform& t = transform();
  t.setPosition(eng::lerp(t.position(), mount->transform().position(), eng::clamp01(smoothFallowSpeed)));
  eng::Vec3 toTarget = safeNormalize(target->transform().position() - t.position());
  t.setRotation(eng::lookRotation(toTarget + eng::Vec3(0, heightFromTarget, 0), target->transform().up()));
}
