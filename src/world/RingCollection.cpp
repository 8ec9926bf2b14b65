/*
 * Collects a ring on its first contact with an object tagged "FishFront". Collider, mesh and
 * children are switched off at once, while the object itself remains for another second.
 */
#include "world/RingCollection.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"
#include "world/RingCalaculate.h"
#include "world/WorldFeedback.h"

void RingCollection::describe(eng::TypeBuilder<RingCollection>& b) {
  b.field("clip", &RingCollection::clip).field("coinParticle", &RingCollection::coinParticle);
}

void RingCollection::triggerEnter(eng::Component& otherCollider) {
  log().line("Calling this...");
  const eng::GameObject& head = otherCollider.gameObject();
  // Without `collected_`, a second contact before removal would count the ring again and make the
  // chain skip ahead by one.
  if (!head.compareTag("FishFront") || collected_) return;
  collected_ = true;
  eng::GameObject& self = gameObject();
  world::playClip(clip, transform().position());
  world::disableFirst<eng::BoxCollider>(self);
  world::disableFirst<eng::MeshRenderer>(self);
  world::hideChildren(self, {0, 1, 2});
  ++Constant::currentRingCount;
  world::spawnEffect(engine(), coinParticle.get(), head.transform().position(), head.transform().rotation());
  // Other modes leave the chain alone; in hunting, each collected ring advances it by one step.
  if (selectedMode(engine()) == SelectedMode::Hunting)
    if (auto* chain = engine().findFirst<RingCalaculate>()) chain->OnNextChildActive();
  engine().destroy(self, 1);
}
