/*
 * Kills a diver or swimmer on the first contact with an object tagged "FishFront". The whole
 * reaction runs inside one trigger call: the feedback helpers fire, the model's children are
 * hidden, the counter goes up, and the object itself stays for 2.2 s before removal.
 */
#include "world/HumanKill.h"

#include "engine/physics/CapsuleCollider.h"
#include "state/Constant.h"
#include "world/WorldFeedback.h"

void HumanKill::describe(eng::TypeBuilder<HumanKill>& b) {
  b.field("dieSound", &HumanKill::dieSound).field("blood", &HumanKill::blood);
}

void HumanKill::triggerEnter(eng::Component& otherCollider) {
  log().line("Calling this...");
  eng::GameObject& head = otherCollider.gameObject();
  // `killed_` is needed because the object outlives the hit by 2.2 s, and a second contact in that
  // time would count the kill twice.
  if (!head.compareTag("FishFront") || killed_) return;
  killed_ = true;
  eng::GameObject& self = gameObject();
  world::playClip(dieSound, transform().position());
  world::disableFirst<eng::CapsuleCollider>(self);
  world::vibrate(engine());
  world::feelBite(engine());
  if (self.name() == "ScubaDiver")
    world::hideChildren(self, {0, 1, 2});
  else
    world::hideChildren(self, {0});
  ++Constant::RingCount;
  // A victim tagged "human" replays the effect on the head's own first child, so no copy of
  // `blood` is made.
  if (self.compareTag("human"))
    world::playEffect(head.child(0));
  else
    world::spawnEffect(engine(), blood.get(), head.transform().position(), head.transform().rotation());
  engine().destroy(self, 2.2);
}
