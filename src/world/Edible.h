#pragma once
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

// What every edible thing shares: the shark's mouth (the object named "MeatDetector") touching it claims
// it, makes the shark attack and starts the bite effect; from then on each physics step pulls it toward
// the mouth by at most `distToHitSpeed` and removes it once it is within `distToDestroyBite` of the
// mouth, or `kMaxPullSeconds` after the bite at the latest, so that the player sees it being eaten.
class Edible : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<Edible>& b);

  static constexpr double kMaxPullSeconds = 0.5;

  float distToDestroyBite = 0.8f;
  float distToHitSpeed = 0.4f;
  int meatPoint = 5;
  bool wasBittenFlag = false;
  eng::Ref<eng::Rigidbody> meatRb;
  eng::Ref<eng::GameObject> biteObj;

  void physicsStep() override;

 protected:
  // Takes the rigid body and lets it float: mass 1, drag 1, angular drag 1, no gravity, not kinematic.
  void takeBody();
  // True when `otherCollider` is the mouth and this piece was not bitten before: a piece is eaten once,
  // even if the mouth closes and opens on it again while it is being pulled in.
  bool takeBite(eng::Component& otherCollider);

 private:
  void MoveMeatToBite();

  int64_t bittenAtTicks_ = 0;
};
