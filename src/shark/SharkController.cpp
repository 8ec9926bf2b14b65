#include "shark/SharkController.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace {

// The stick's dead zone: inputs within it, its edges included, count as no input.
constexpr float kDeadZone = 0.1f;
constexpr float kStickToForward = 1.1f;
constexpr float kPointerTurnGain = 0.1f;
constexpr float kKeyboardTurnGain = 0.35f;
constexpr float kPointerTurnBlend = 0.6f;
constexpr float kMaxDive = 45;
constexpr float kMaxClimb = 315;

bool outsideDeadZone(float v) { return v > kDeadZone || v < -kDeadZone; }

float axisOf(const eng::Input* input, eng::AxisSource source, const char* name) {
  return input ? input->axis(source, name) : 0.f;
}

}  // namespace

void SharkController::describe(eng::TypeBuilder<SharkController>& b) {
  b.field("disableSwimming", &SharkController::disableSwimming)
      .field("disableAttacking", &SharkController::disableAttacking)
      .field("isInmortal", &SharkController::isInmortal)
      .field("swimmingSpeedMult", &SharkController::swimmingSpeedMult)
      .field("forwardShiftMaxSpeed", &SharkController::forwardShiftMaxSpeed)
      .field("animatorVelocityWithShift", &SharkController::animatorVelocityWithShift)
      .field("normalToShiftVelocityTime", &SharkController::normalToShiftVelocityTime)
      .field("autoPitchRollAlign", &SharkController::autoPitchRollAlign)
      .field("autoPitchRollSpeed", &SharkController::autoPitchRollSpeed)
      .field("idleChangeProbability", &SharkController::idleChangeProbability)
      .field("idleCountAnim", &SharkController::idleCountAnim)
      .field("yawSpeed", &SharkController::yawSpeed)
      .field("rollSpeed", &SharkController::rollSpeed)
      .field("pitchSpeed", &SharkController::pitchSpeed)
      .field("rotateShiftMultKeyboard", &SharkController::rotateShiftMultKeyboard)
      .field("mouseRotationControlled", &SharkController::mouseRotationControlled)
      .field("righMousePressedToRotate", &SharkController::righMousePressedToRotate)
      .field("rotateShiftMultMouse", &SharkController::rotateShiftMultMouse)
      .field("rotateStopMultMouse", &SharkController::rotateStopMultMouse)
      .field("biteDetector", &SharkController::biteDetector)
      .field("meatDetector", &SharkController::meatDetector)
      .field("biteParent", &SharkController::biteParent)
      .field("attackAnimation", &SharkController::attackAnimation)
      .field("allowParentToAttacker", &SharkController::allowParentToAttacker)
      .field("chanceToLetGo", &SharkController::chanceToLetGo)
      .field("isWhaleShark", &SharkController::isWhaleShark)
      .field("timeAbsorbing", &SharkController::timeAbsorbing)
      .field("timeStartAbsorb", &SharkController::timeStartAbsorb)
      .field("beenBiteFlag", &SharkController::beenBiteFlag)
      .field("stickToBiteFlag", &SharkController::stickToBiteFlag)
      .field("animatorVelocity", &SharkController::animatorVelocity)
      .field("isMoving", &SharkController::isMoving)
      .field("isRolling", &SharkController::isRolling)
      .field("forward", &SharkController::forward)
      .field("actualForward", &SharkController::actualForward)
      .field("yaw", &SharkController::yaw)
      .field("pitch", &SharkController::pitch)
      .field("roll", &SharkController::roll)
      .field("isSprint", &SharkController::isSprint)
      .op("MoveUp", &SharkController::MoveUp)
      .op("DoIdle", &SharkController::DoIdle)
      .op("DoIdleInTime", &SharkController::DoIdleInTime)
      .op("Attacking", &SharkController::Attacking)
      .op("AttackEvent", &SharkController::AttackEvent)
      .op("AttackSharkWhale", &SharkController::AttackSharkWhale)
      .op("AttackSqueeze", &SharkController::AttackSqueeze)
      .op("DisableAttack", &SharkController::DisableAttack)
      .op("ResetBeenBite", &SharkController::ResetBeenBite)
      .op("ParentToAttacker", &SharkController::ParentToAttacker)
      .op("DisableParenting", &SharkController::DisableParenting);
}

void SharkController::started() {
  sharkAnim = gameObject().getComponent<eng::Animator>();
  sharkRb = gameObject().getComponent<eng::Rigidbody>();
  sharkStats = gameObject().getComponent<PlayerStats>();
  if (sharkRb) {
    sharkRb->setUseGravity(false);
    sharkRb->setDrag(1);
    sharkRb->setAngularDrag(1);
    // The physics never rolls the shark; positions stay free.
    sharkRb->setConstraints(eng::RigidbodyConstraints::FreezeRotationZ);
  }
  isSprint = false;
}

void SharkController::update() { AnimatorStateMachine(); }

void SharkController::physicsStep() {
  if (!sharkRb) return;
  AutoXZalign();
  if (!disableSwimming) Locomotion();
}

void SharkController::MoveUp(float val) { pitch = val; }

void SharkController::AnimatorStateMachine() {
  const auto* input = engine().system<eng::Input>();
  const float dt = static_cast<float>(time().deltaTime());
  // While sprinting, `forward` keeps what the sprint control wrote.
  if (!isSprint) forward = axisOf(input, eng::AxisSource::Touch, "Vertical") * kStickToForward;
  steer(input, dt);
  if (rollSpeed > 0 && sharkAnim) sharkAnim->setFloat("roll", roll);
  isMoving = outsideDeadZone(forward) || outsideDeadZone(yaw) || outsideDeadZone(pitch);
  isRolling = rollSpeed > 0 && outsideDeadZone(roll);
  blendSpeeds(dt);
  if (!sharkAnim) return;
  sharkAnim->setBool("isMoving", isMoving);
  sharkAnim->setBool("isRolling", isRolling);
  sharkAnim->setFloat("velocity", animatorVelocity);
}

void SharkController::steer(const eng::Input* input, float dt) {
  if (!mouseRotationControlled) {
    yaw = axisOf(input, eng::AxisSource::Touch, "Mouse X") * kKeyboardTurnGain;
    pitch = eng::clamp(pitch, -1.f, 1.f);
    if (sharkAnim) sharkAnim->setFloat("direction", yaw);
    return;
  }
  if (righMousePressedToRotate) {
    if (input && input->pointerHeld()) {
      // Pitch comes from the up/down controls only; the pointer turns.
      yaw = eng::clamp(yaw + axisOf(input, eng::AxisSource::Joystick, "Mouse X") * kPointerTurnGain, -1.f, 1.f);
      pitch = eng::clamp(pitch, -1.f, 1.f);
    } else {
      yaw = eng::lerp(yaw, 0.f, dt * rotateStopMultMouse);
      pitch = eng::lerp(pitch, 0.f, dt * rotateStopMultMouse);
    }
  } else {
    yaw = eng::clamp(yaw + axisOf(input, eng::AxisSource::Engine, "Mouse X") * kPointerTurnGain, -1.f, 1.f);
    pitch = eng::clamp(pitch - axisOf(input, eng::AxisSource::Engine, "Mouse Y") * kPointerTurnGain, -1.f, 1.f);
  }
  if (!sharkAnim) return;
  sharkAnim->setFloat("direction", yaw);
  sharkAnim->setFloat("pitch", pitch);
}

// The shark eases into a sprint but drops out of it at once: the way back is not scaled by frame time,
// so with the default rate the factor clamps to 1.
void SharkController::blendSpeeds(float dt) {
  if (isSprint && outsideDeadZone(forward)) {
    animatorVelocity = eng::lerp(animatorVelocity, animatorVelocityWithShift, normalToShiftVelocityTime * dt);
    actualForward = eng::lerp(actualForward, forwardShiftMaxSpeed, normalToShiftVelocityTime * dt);
  } else {
    animatorVelocity = eng::lerp(animatorVelocity, 1.f, normalToShiftVelocityTime * dt);
    actualForward = eng::lerp(actualForward, forward, normalToShiftVelocityTime);
  }
}

void SharkController::AutoXZalign() {
  if (!autoPitchRollAlign || isMoving) return;
  const eng::Quat current = sharkRb->rotation();
  const eng::Quat level = eng::fromEuler({0, eng::toEuler(current).y, 0});
  sharkRb->moveRotation(eng::slerp(current, level, autoPitchRollSpeed));
}

void SharkController::Locomotion() {
  if (!isMoving && !isRolling) {
    const float step = static_cast<float>(time().deltaTime());
    sharkRb->setVelocity(eng::lerp(sharkRb->velocity(), eng::Vec3(0), step));
    return;
  }
  // Per physics step, not scaled by time.
  sharkRb->movePosition(sharkRb->position() + eng::forward(sharkRb->rotation()) * actualForward * swimmingSpeedMult);
  if (mouseRotationControlled)
    turnByPointer();
  else
    turnByKeyboard();
}

void SharkController::turnByPointer() {
  const eng::Quat current = sharkRb->rotation();
  const eng::Vec3 asked =
      eng::toEuler(current * eng::fromEuler({pitch * rotateShiftMultMouse, yaw * rotateShiftMultMouse, 0}));
  eng::Quat next = eng::lerp(current, eng::fromEuler({asked.x, asked.y, 0}), kPointerTurnBlend);
  // The pitch limit works on the rotation the body is moved to: the move is applied in the simulation,
  // after this callback, so limiting the body's present rotation would come one step late and let the
  // shark dive past the limit.
  const eng::Vec3 e = eng::toEuler(next);
  if (e.x >= kMaxDive && e.x < 180)
    next = eng::fromEuler({kMaxDive, e.y, e.z});
  else if (e.x >= 180 && e.x <= kMaxClimb)
    next = eng::fromEuler({kMaxClimb, e.y, e.z});
  sharkRb->moveRotation(next);
}

void SharkController::turnByKeyboard() {
  const float k = rotateShiftMultKeyboard;
  sharkRb->moveRotation(sharkRb->rotation() * eng::fromEuler({k * pitch * pitchSpeed, k * yaw * yawSpeed, -(k * roll * rollSpeed)}));
}

void SharkController::DoIdle() {
  if (random().value() < idleChangeProbability) callLater("DoIdleInTime", random().range(0.f, 2.f));
}

void SharkController::DoIdleInTime() {
  const int variant = random().range(1, idleCountAnim);
  if (!sharkAnim) return;
  sharkAnim->setBool("doIdle", true);
  sharkAnim->setInteger("idleRandom", variant);
}
