/*
 * Turns the first touch by a collider tagged "FishFront" into a one-time pick-up: the flag goes up
 * before any feedback runs, and the object outlives its sound and effect by means of the delayed
 * destroy. The bag's own tag picks between waking an effect on the shark and spawning a copy at
 * the head.
 */
#include "world/CollectCoinBags.h"

#include "engine/physics/BoxCollider.h"
#include "shark/SharkController.h"
#include "world/WorldFeedback.h"

void CollectCoinBags::describe(eng::TypeBuilder<CollectCoinBags>& b) {
  b.field("coinSoundClip", &CollectCoinBags::coinSoundClip).field("coinParticle", &CollectCoinBags::coinParticle);
}

void CollectCoinBags::triggerEnter(eng::Component& otherCollider) {
  log().line("Calling this...");
  const eng::GameObject& head = otherCollider.gameObject();
  if (!head.compareTag("FishFront") || collected_) return;
  collected_ = true;
  eng::GameObject& self = gameObject();
  world::playClip(coinSoundClip, transform().position());
  world::disableFirst<eng::BoxCollider>(self);
  world::showScorePopup("+10");
  world::hideChildren(self, {0, 1, 2});
  if (self.compareTag("coin"))
    playPickupOnShark();
  else
    world::spawnEffect(engine(), coinParticle.get(), head.transform().position(), head.transform().rotation());
  engine().destroy(self, 2.2);
}

// Reuses child 0 of the shark's object instead of spawning one; without a shark or that child, the
// pick-up goes on with no effect.
void CollectCoinBags::playPickupOnShark() {
  auto* shark = engine().findFirst<SharkController>();
  eng::GameObject* effect = shark ? shark->gameObject().child(0) : nullptr;
  if (!effect) return;
  effect->setActive(true);
  world::playEffect(effect);
}
