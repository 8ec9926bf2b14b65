#include "world/BoatScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/NavMarker.h"
#include "world/WorldFeedback.h"

namespace {
void setAllActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (o) o->setActive(active);
}
}  // namespace

void BoatScript::describe(eng::TypeBuilder<BoatScript>& b) {
  b.field("tempAudience", &BoatScript::tempAudience).field("girlsAudience", &BoatScript::girlsAudience);
}

void BoatScript::created() { CheckGirlsActive(false); }

void BoatScript::triggerEnter(eng::Component& otherCollider) {
  if (!otherCollider.gameObject().compareTag(kMouthTag)) return;
  world::feelStrike(engine());
  eng::GameObject& boat = gameObject();
  if (auto* collider = boat.getComponent<eng::Collider>()) collider->setEnabled(false);
  if (auto* body = boat.getComponent<eng::Rigidbody>()) {
    body->setUseGravity(true);
    body->wakeUp();  // a boat resting on the water has fallen asleep and would otherwise stay afloat
  }
  // Its own marker, indicator included: the scene's first marker may point at another target.
  if (auto* marker = boat.getComponentInParent<eng::NavMarker>()) {
    marker->setEnabled(false);
    marker->setShowIndicator(false);
  }
  setAllActive(tempAudience, false);
  CheckGirlsActive(true);
}

void BoatScript::CheckGirlsActive(bool val) { setAllActive(girlsAudience, val); }
