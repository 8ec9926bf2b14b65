/*
 * Opens the chest on its first contact with an object tagged "FishFront". "+15" is only the
 * pop-up's text; no score changes here.
 */
#include "world/WoodenChestOpen.h"

#include "engine/physics/BoxCollider.h"
#include "world/WorldFeedback.h"

void WoodenChestOpen::describe(eng::TypeBuilder<WoodenChestOpen>& b) {
  b.field("_particle", &WoodenChestOpen::_particle).field("anim", &WoodenChestOpen::anim);
}

void WoodenChestOpen::triggerEnter(eng::Component& otherCollider) {
  const eng::GameObject& toucher = otherCollider.gameObject();
  log().line(toucher.tag());
  // `opened_` limits the pop-up and the removal to one run, while the 2.2 s delay leaves the lid
  // and particles time to show.
  if (!toucher.compareTag("FishFront") || opened_) return;
  opened_ = true;
  if (anim) anim->setBool("Open", true);
  if (_particle) _particle->setActive(true);
  world::showScorePopup("+15");
  world::disableFirst<eng::BoxCollider>(gameObject());
  engine().destroy(gameObject(), 2.2);
}
