/*
 * Carries a prey from its bite to its removal. The trigger side calls takeBite, which records the
 * mouth and the time; the physics side reads that record and moves the prey until it is close
 * enough or time is up. Derived classes add their own effects only when takeBite returns true.
 */
#include "world/Edible.h"

#include "shark/SharkController.h"
#include "world/WorldFeedback.h"

void Edible::describe(eng::TypeBuilder<Edible>& b) {
  b.field("distToDestroyBite", &Edible::distToDestroyBite)
      .field("distToHitSpeed", &Edible::distToHitSpeed)
      .field("meatPoint", &Edible::meatPoint)
      .field("wasBittenFlag", &Edible::wasBittenFlag)
      .field("meatRb", &Edible::meatRb)
      .field("biteObj", &Edible::biteObj);
}

void Edible::takeBody() {
  meatRb = gameObject().getComponent<eng::Rigidbody>();
  if (!meatRb) return;
  meatRb->setMass(1);
  meatRb->setDrag(1);
  meatRb->setAngularDrag(1);
  meatRb->setUseGravity(false);
  meatRb->setKinematic(false);
}

bool Edible::takeBite(eng::Component& otherCollider) {
  eng::GameObject& mouth = otherCollider.gameObject();
  if (wasBittenFlag || mouth.name() != "MeatDetector") return false;
  biteObj = &mouth;
  wasBittenFlag = true;
  bittenAtTicks_ = time().nowTicks();
  if (auto* shark = engine().findFirst<SharkController>()) shark->Attacking();
  world::playEffect(mouth.child(0));
  return true;
}

void Edible::physicsStep() {
  // A piece already marked for destruction can still get a step, and is then left alone.
  if (wasBittenFlag && !gameObject().destroyPending()) MoveMeatToBite();
}

void Edible::MoveMeatToBite() {
  eng::GameObject* mouth = biteObj.get();
  if (!mouth) {  // the shark is gone: nothing is left to pull it in
    engine().destroy(gameObject());
    return;
  }
  const eng::Vec3 mouthAt = mouth->transform().position();
  // From 1.0 away with the default step of 0.4, the piece lands 0.6 from the mouth; that is within
  // 0.8, so it is removed in the same step.
  const eng::Vec3 next = eng::moveTowards(transform().position(), mouthAt, distToHitSpeed);
  if (meatRb)
    meatRb->movePosition(next);
  else
    transform().setPosition(next);
  // Measures from the target position, since a body moved through physics need not show its new
  // place yet.
  const bool inMouth = glm::distance(next, mouthAt) <= distToDestroyBite;
  const bool pulledLongEnough = time().nowTicks() - bittenAtTicks_ >= eng::Time::toTicks(kMaxPullSeconds);
  if (inMouth || pulledLongEnough) engine().destroy(gameObject());
}
