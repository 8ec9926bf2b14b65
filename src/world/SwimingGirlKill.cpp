/*
 * Kills the girl on the first contact with an object tagged "FishFront": feedback plays, `skin` is
 * hidden, the count goes up and a copy of `blood` appears at the head.
 */
#include "world/SwimingGirlKill.h"

#include "engine/physics/CapsuleCollider.h"
#include "state/Constant.h"
#include "world/WorldFeedback.h"

void SwimingGirlKill::describe(eng::TypeBuilder<SwimingGirlKill>& b) {
  b.field("dieSound", &SwimingGirlKill::dieSound)
      .field("blood", &SwimingGirlKill::blood)
      .field("skin", &SwimingGirlKill::skin);
}

void SwimingGirlKill::triggerEnter(eng::Component& otherCollider) {
  eng::GameObject& head = otherCollider.gameObject();
  // The girl stays in the scene for 2.2 s after the hit, so `killed_` keeps later contacts from
  // counting again.
  if (!head.compareTag("FishFront") || killed_) return;
  killed_ = true;
  eng::GameObject& self = gameObject();
  world::playClip(dieSound, transform().position());
  // The search includes children, so the capsule may sit below this object.
  if (auto* capsule = self.getComponentInChildren<eng::CapsuleCollider>()) capsule->setEnabled(false);
  world::vibrate(engine());
  world::feelBite(engine());
  if (skin) skin->setActive(false);
  ++Constant::RingCount;
  world::spawnEffect(engine(), blood.get(), head.transform().position(), head.transform().rotation());
  // A hit volume placed without a girl around it removes only itself.
  engine().destroy(self.parent() ? *self.parent() : self, 2.2);
}
