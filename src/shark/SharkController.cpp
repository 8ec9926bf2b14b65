#include "shark/SharkController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/store/Prefs.h"
#include "state/ControlBindings.h"
#include "state/PlayerSettings.h"

namespace {

// The stick's dead zone: inputs within it, its edges included, count as no input.
constexpr float kDeadZone = 0.1f;
constexpr float kStickToForward = 1.1f;
constexpr float kPointerTurnGain = 0.1f;
constexpr float kKeyboardTurnGain = 0.35f;
constexpr float kPointerTurnBlend = 0.6f;
constexpr float kMaxDive = 45;
constexpr float kMaxClimb = 315;
// The pointer's yaw gain is per frame of a 60 Hz display; scaling by the frame time keeps the same
// input turning the same angle at any frame rate.
constexpr float kGainFrameRate = 60;
// The most a drag turns the body per physics step: the pointer's full turn rate.
constexpr float kMouseTurnPerStep = 2.4f;

bool outsideDeadZone(float v) { return v > kDeadZone || v < -kDeadZone; }

float axisOf(const eng::Input* input, eng::AxisSource source, const char* name) {
  return input ? input->axis(source, name) : 0.f;
}

float moveTowards(float value, float target, float maxStep) {
  if (std::fabs(target - value) <= maxStep) return target;
  return value + (target > value ? maxStep : -maxStep);
}

// Keys and a pad stick, through the player's bindings: -1..1 from back/left to forward/right.
float driveAxis(const eng::Engine& engine, const eng::Input* input, ControlAction negative, ControlAction positive,
                const char* stickAxis) {
  if (!input) return 0;
  const float keys = ControlBindings::of(engine).axis(*input, negative, positive);
  return eng::clamp(keys + input->axis(stickAxis), -1.f, 1.f);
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
      .field("mouseTurnDegrees", &SharkController::mouseTurnDegrees)
      .field("keyTurnEaseIn", &SharkController::keyTurnEaseIn)
      .field("keyTurnStop", &SharkController::keyTurnStop)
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
  if (const auto* prefs = engine().system<eng::Prefs>())
    mouseTurnDegrees *= prefs->getFloat(PlayerSettings::kMouseSensitivity, PlayerSettings::kDefaultSensitivity);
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
  if (!isSprint) {
    const float drive = driveAxis(engine(), input, ControlAction::Back, ControlAction::Forward, "Vertical");
    forward = eng::clamp(axisOf(input, eng::AxisSource::Touch, "Vertical") + drive, -1.f, 1.f) * kStickToForward;
  }
  steer(input, dt);
  if (rollSpeed > 0 && sharkAnim) sharkAnim->setFloat("roll", roll);
  isMoving = outsideDeadZone(forward) || outsideDeadZone(yaw) || outsideDeadZone(pitch) || mouseTurnOwed_ != 0;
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
  const float frames = dt * kGainFrameRate;
  const float drive = driveAxis(engine(), input, ControlAction::TurnLeft, ControlAction::TurnRight, "Horizontal");
  if (righMousePressedToRotate) {
    if (drive != 0 || steeredByDrive_) {
      steerByDrive(drive, dt);
    } else if (input && input->pointerHeld()) {
      // Pitch comes from the up/down controls only; the pointer turns.
      yaw =
          eng::clamp(yaw + axisOf(input, eng::AxisSource::Joystick, "Mouse X") * kPointerTurnGain * frames, -1.f, 1.f);
      pitch = eng::clamp(pitch, -1.f, 1.f);
      mouseTurnOwed_ += axisOf(input, eng::AxisSource::Engine, "Mouse X") * mouseTurnDegrees;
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

// Turn keys and a stick ask for a turn rate: the command eases in over keyTurnEaseIn and, let go,
// falls to nothing within keyTurnStop instead of coasting as a released pointer does. The up/down
// controls own the pitch meanwhile, so it is only kept in range.
void SharkController::steerByDrive(float drive, float dt) {
  if (drive != 0) {
    steeredByDrive_ = true;
    yaw = moveTowards(yaw, drive, dt / std::max(keyTurnEaseIn, 1e-3f));
  } else {
    yaw = moveTowards(yaw, 0, dt / std::max(keyTurnStop, 1e-3f));
    steeredByDrive_ = yaw != 0;
  }
  pitch = eng::clamp(pitch, -1.f, 1.f);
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
  // A drag turns by the angle it asks for, at most the full turn rate per step.
  const float dragTurn = eng::clamp(mouseTurnOwed_, -kMouseTurnPerStep, kMouseTurnPerStep);
  mouseTurnOwed_ -= dragTurn;
  const eng::Vec3 asked =
      eng::toEuler(current * eng::fromEuler({pitch * rotateShiftMultMouse,
                                             yaw * rotateShiftMultMouse + dragTurn / kPointerTurnBlend, 0}));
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
  sharkRb->moveRotation(sharkRb->rotation() *
                        eng::fromEuler({k * pitch * pitchSpeed, k * yaw * yawSpeed, -(k * roll * rollSpeed)}));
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
