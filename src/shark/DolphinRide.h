#pragma once
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Core.h"
#include "engine/physics/CapsuleCollider.h"

class JoystickMover;

// A ride mover: raises its object to the water surface or lets it sink toward the floor at fixed
// rates, and sets the joystick mover's speed for swimming under water (6) or at the surface (3).
// Heights are local: they match world heights when the parent sits at height 0 (scene data).
class DolphinRide : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DolphinRide";
  static void describe(eng::TypeBuilder<DolphinRide>& b);

  static constexpr float kSurfaceHeight = 89;  // world height from which the object counts as surfaced
  static constexpr float kRideHeight = 90;     // local height it is held at on the surface
  static constexpr float kVerticalSpeed = 10;  // units per second up or down
  static constexpr float kUnderWaterSpeed = 6;
  static constexpr float kSurfaceSpeed = 3;

  bool isSharkUp = false;     // rising toward the surface
  bool isMovingDown = false;  // sinking toward the floor (while Constant::isPlayerMovingDown)
  // Per ride rather than class-wide, so that one ride's request never plays on another.
  bool eatfish = false;
  bool swinganimation = false;
  bool isSwingRide = false;                  // a ride animation was requested
  eng::Vec3 myDirection{0};                  // scene data only
  eng::Ref<eng::LegacyAnimation> swing;      // taken at start
  eng::Ref<eng::CapsuleCollider> character;  // taken at start; the object's character shape
  eng::Ref<JoystickMover> mover;             // taken at start

  void started() override;
  void update() override;

  void OnDolphinRide();
  void MoveUp(bool val);
  void DontMove();
  void MoveDown(bool val);

 private:
  void setLocalHeight(float y);
  void addLocalHeight(float dy);
  void setMoverSpeed(float speed);
};
