/*
 * Spawns a damage number on every contact with the mouth's tag. It only displays `damage` and
 * takes nothing from the object.
 */
#include "world/StrikePopup.h"

#include "world/DemagePopup.h"

void StrikePopup::describe(eng::TypeBuilder<StrikePopup>& b) {
  b.field("popup", &StrikePopup::popup).field("offset", &StrikePopup::offset).field("damage", &StrikePopup::damage);
}

void StrikePopup::triggerEnter(eng::Component& otherCollider) {
  if (!otherCollider.gameObject().compareTag(ColliderWithShark::kMouthTag) || !popup) return;
  // The offset is added in world axes: an object at (10, 1, 0) shows its number at (10, 3.5, 0) by
  // default, however it is turned.
  eng::GameObject& copy = engine().instantiate(*popup, transform().position() + offset, eng::kIdentityQuat);
  if (auto* number = copy.getComponent<DemagePopup>()) number->Setup(damage);
}
