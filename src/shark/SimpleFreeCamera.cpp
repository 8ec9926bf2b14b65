/*
 * Turns pointer movement into target angles, eases the rotation toward them, and derives the
 * position from the eased rotation. The order matters, because the offset behind the target uses
 * the forward axis of the rotation just set.
 */
#include "shark/SimpleFreeCamera.h"

#include "engine/input/Input.h"
#include "shark/CameraClearance.h"

void SimpleFreeCamera::describe(eng::TypeBuilder<SimpleFreeCamera>& b) {
  b.field("lookTarget", &SimpleFreeCamera::lookTarget)
      .field("mouseSencibility", &SimpleFreeCamera::mouseSencibility)
      .field("smoothFallowSpeed", &SimpleFreeCamera::smoothFallowSpeed)
      .field("smoothYFallowSpeed", &SimpleFreeCamera::smoothYFallowSpeed)
      .field("distFromTarget", &SimpleFreeCamera::distFromTarget)
      .field("highFromTarget", &SimpleFreeCamera::highFromTarget)
      .field("distScrollSencibility", &SimpleFreeCamera::distScrollSencibility)
      .field("pitch", &SimpleFreeCamera::pitch)
      .field("yaw", &SimpleFreeCamera::yaw)
      .field("pitchYawClamp", &SimpleFreeCamera::pitchYawClamp)
      .field("smoothRotation", &SimpleFreeCamera::smoothRotation);
}

void SimpleFreeCamera::lateUpdate() {
  const eng::GameObject* target = lookTarget.get();
  if (!target) return;
  const eng::Input* input = engine().system<eng::Input>();
  const float mouseX = input ? input->axis("Mouse X") : 0.0f;
  const float mouseY = input ? input->axis("Mouse Y") : 0.0f;
  const float dt = static_cast<float>(time().deltaTime());

  // Clamping the stored value means that pushing past the limit builds up no excess: 78 plus 5
  // stops at 80, and the way back responds at once.
  pitch = eng::clamp(pitch + mouseY * mouseSencibility, pitchYawClamp.x, pitchYawClamp.y);
  yaw += mouseX * mouseSencibility;
  // The limit of 1 prevents overshoot on long frames: at rate 3, a 0.5 s frame would otherwise
  // give 1.5.
  const float k = eng::clamp01(dt * smoothFallowSpeed);
  smoothRotation += (eng::Vec3(pitch, yaw, 0) - smoothRotation) * k;

  eng::Transform& t = transform();
  t.setRotation(eng::fromEuler(smoothRotation));
  const eng::Vec3 desired =
      target->transform().position() + eng::Vec3(0, highFromTarget, 0) - t.forward() * distFromTarget;
  // Only the height is eased, starting from last frame's corrected position; x and z are taken
  // whole.
  const float height = eng::lerp(t.position().y, desired.y, eng::clamp01(dt * smoothYFallowSpeed));
  const eng::Vec3 pivot = target->transform().position() + eng::Vec3(0, kCameraPivotHeight, 0);
  t.setPosition(clearOfScenery(engine(), pivot, {desired.x, height, desired.z}));
}
