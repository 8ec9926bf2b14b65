/*
 * Handles prey that dies at a touch, with no pull toward the mouth. The eaten_ flag is set before
 * any effect runs, so the counter rises once per fish although the object lives on until its
 * delayed removal.
 */
#include "world/FishKill.h"

#include "engine/physics/CapsuleCollider.h"
#include "state/Constant.h"
#include "world/WorldFeedback.h"

void FishKill::describe(eng::TypeBuilder<FishKill>& b) {
  b.field("dieSound", &FishKill::dieSound).field("blood", &FishKill::blood);
}

void FishKill::triggerEnter(eng::Component& otherCollider) {
  log().line("Calling this...");
  if (!otherCollider.gameObject().compareTag("FishFront") || eaten_) return;
  eaten_ = true;
  eng::GameObject& self = gameObject();
  world::playClip(dieSound, transform().position());
  world::feelBite(engine());
  world::disableFirst<eng::CapsuleCollider>(self);
  world::hideChildren(self, {0});
  ++Constant::currentFishesEat;
  world::spawnEffect(engine(), blood.get(), self.transform().position(), self.transform().rotation());
  engine().destroy(self, 2.2);
}
