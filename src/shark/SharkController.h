#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "shark/BiteDectector.h"
#include "shark/PlayerStats.h"

namespace eng {
class Input;
}

// The swimming and biting of a shark. Each frame it turns the input axes into commanded speed, yaw and
// pitch and feeds the animator; each physics step it moves and turns the rigid body, or levels it out
// and lets it drift when idle. Its animation clips open and close the attack window; another shark's
// jaw entering its colliders bites it.
//
// Other components write `forward`, `pitch` and `isSprint` (the on-screen controls) and read `forward`.
class SharkController : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SharkController";
  static void describe(eng::TypeBuilder<SharkController>& b);

  bool disableSwimming = false;
  bool disableAttacking = false;
  bool isInmortal = false;
  float swimmingSpeedMult = 0.15f;
  float forwardShiftMaxSpeed = 2;
  float animatorVelocityWithShift = 2.2f;
  float normalToShiftVelocityTime = 5;
  bool autoPitchRollAlign = true;
  float autoPitchRollSpeed = 0.1f;
  float idleChangeProbability = 0.2f;
  int idleCountAnim = 4;
  float yawSpeed = 1.2f;
  float rollSpeed = 1.2f;
  float pitchSpeed = 1.2f;
  float rotateShiftMultKeyboard = 4;
  bool mouseRotationControlled = true;
  bool righMousePressedToRotate = true;
  float rotateShiftMultMouse = 4;
  float rotateStopMultMouse = 4;
  eng::Ref<eng::GameObject> biteDetector;
  eng::Ref<eng::GameObject> meatDetector;
  // Where a shark held in this one's jaws is attached.
  eng::Ref<eng::GameObject> biteParent;
  int attackAnimation = 2;
  bool allowParentToAttacker = true;
  float chanceToLetGo = 0.8f;
  bool isWhaleShark = false;
  float timeAbsorbing = 2;
  float timeStartAbsorb = 0;
  eng::Ref<BiteDectector> attackerOb;
  bool beenBiteFlag = false;
  bool stickToBiteFlag = false;
  eng::Ref<eng::Animator> sharkAnim;
  eng::Ref<eng::Rigidbody> sharkRb;
  eng::Ref<PlayerStats> sharkStats;
  float animatorVelocity = 1;
  bool isMoving = false;
  bool isRolling = false;
  float forward = 0;
  float actualForward = 0;
  float yaw = 0;
  float pitch = 0;
  float roll = 0;
  bool isSprint = false;
  // Degrees a mouse drag turns per unit of the engine's "Mouse X" (a pixel is 0.1): with 3, a 100 px
  // drag turns 30 degrees. The settings panel scales it.
  float mouseTurnDegrees = 3;
  // Seconds the turn keys (or a pad stick) take to reach a full turn, and to stop once let go.
  float keyTurnEaseIn = 0.15f;
  float keyTurnStop = 0.1f;

  void started() override;
  void update() override;
  void physicsStep() override;
  void triggerEnter(eng::Component& otherCollider) override;

  // ---- locomotion ----
  // Positive dives (nose down), negative climbs.
  void MoveUp(float val);
  void DoIdle();
  void DoIdleInTime();

  // ---- combat ----
  // Called by prey and boats that the mouth touched: starts an attack animation.
  void Attacking();
  // Raised by the attack clips: open and close the attack window.
  void AttackEvent();
  void AttackSharkWhale();
  void AttackSqueeze();
  void DisableAttack();
  void ResetBeenBite();
  void ParentToAttacker();
  void DisableParenting();

 private:
  void AnimatorStateMachine();
  void steer(const eng::Input* input, float dt);
  void steerByDrive(float drive, float dt);
  void blendSpeeds(float dt);
  void AutoXZalign();
  void Locomotion();
  void turnByPointer();
  void turnByKeyboard();
  void absorb(const eng::Input* input);
  void setJawOpen(bool open);
  void setMouthOpen(bool open);
  void biteWithinReach();

  // Drag turns still owed to the body, in degrees; paid out in physics steps at the steering's top rate.
  float mouseTurnOwed_ = 0;
  bool steeredByDrive_ = false;
};
