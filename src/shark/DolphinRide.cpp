/*
 * Moves a ride up or down at a fixed rate and publishes its speed and surface state through
 * Constant. The control operations only set flags; update acts on them in order: vertical motion,
 * then the speed for the height reached, then a requested animation. Constant::isFireStart means
 * that the ride is being held at the surface, and Constant::isPlayerMovingDown, set from the floor
 * distance elsewhere, permits sinking.
 */
#include "shark/DolphinRide.h"

#include "shark/JoystickMover.h"
#include "state/Constant.h"

void DolphinRide::describe(eng::TypeBuilder<DolphinRide>& b) {
  b.field("isSharkUp", &DolphinRide::isSharkUp)
      .field("isMovingDown", &DolphinRide::isMovingDown)
      .field("myDirection", &DolphinRide::myDirection)
      .op("OnDolphinRide", &DolphinRide::OnDolphinRide)
      .op("MoveUp", &DolphinRide::MoveUp)
      .op("DontMove", &DolphinRide::DontMove)
      .op("MoveDown", &DolphinRide::MoveDown);
}

void DolphinRide::started() {
  eatfish = false;
  isSharkUp = false;
  isMovingDown = false;
  swinganimation = false;
  isSwingRide = false;
  Constant::isFireStart = false;
  swing = gameObject().getComponent<eng::LegacyAnimation>();
  character = gameObject().getComponent<eng::CapsuleCollider>();
  mover = gameObject().getComponent<JoystickMover>();
  // Only a starting value: update overwrites it each frame with one of the two fixed speeds.
  if (JoystickMover* m = mover.get()) Constant::fishSpeed = m->MoveSpeed;
}

void DolphinRide::update() {
  const float dt = static_cast<float>(time().deltaTime());
  if (isSharkUp) {
    // With the parent at height 0 and a frame of 0.02 s, a ride at 88.9 rises by 0.2 to 89.1 and
    // gets the surface speed. The next frame finds it at or above 89 and snaps it to 90.
    if (transform().position().y < kSurfaceHeight) {
      Constant::isFireStart = false;
      addLocalHeight(kVerticalSpeed * dt);
    } else {
      Constant::isFireStart = true;
      setLocalHeight(kRideHeight);
    }
  }
  if (isMovingDown && Constant::isPlayerMovingDown) {
    log().line("Moving Down....");
    // Releases the surface hold; otherwise the check further down would put the ride back at 90 in
    // the same frame.
    Constant::isFireStart = false;
    addLocalHeight(-kVerticalSpeed * dt);
  }
  if (transform().position().y < kSurfaceHeight) {
    Constant::fishSpeed = kUnderWaterSpeed;
    Constant::isFireStart = false;
    setMoverSpeed(kUnderWaterSpeed);
  } else {
    Constant::fishSpeed = kSurfaceSpeed;
    setMoverSpeed(kSurfaceSpeed);
    // Keeps the ride at its height after the up control is let go, until it sinks.
    if (Constant::isFireStart) setLocalHeight(kRideHeight);
  }
  if (isSwingRide) {
    if (eng::LegacyAnimation* clips = swing.get()) clips->play("Swim attack 2");
    // The request is used up even when the object has no animation component.
    isSwingRide = false;
  }
}

void DolphinRide::OnDolphinRide() { isSwingRide = true; }

void DolphinRide::MoveUp(bool val) {
  isSharkUp = val;
  log().line("Hello...");
}

// Stops both directions but leaves isFireStart alone, so a surfaced ride stays held.
void DolphinRide::DontMove() {
  isSharkUp = false;
  isMovingDown = false;
}

void DolphinRide::MoveDown(bool val) { isMovingDown = val; }

void DolphinRide::setLocalHeight(float y) {
  eng::Vec3 p = transform().localPosition();
  p.y = y;
  transform().setLocalPosition(p);
}

void DolphinRide::addLocalHeight(float dy) { setLocalHeight(transform().localPosition().y + dy); }

void DolphinRide::setMoverSpeed(float speed) {
  if (JoystickMover* m = mover.get()) m->MoveSpeed = speed;
}
