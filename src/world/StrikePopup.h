#pragma once
#include "engine/core/Core.h"
#include "world/ColliderWithShark.h"

// Shows each strike of the shark's mouth on a breakable object as a floating damage number: a copy of
// `popup` (a DemagePopup) rises from `offset` above the object with the damage a strike does.
class StrikePopup : public eng::Component {
 public:
  static constexpr const char* kTypeName = "StrikePopup";
  static void describe(eng::TypeBuilder<StrikePopup>& b);

  eng::Ref<eng::GameObject> popup;  // template carrying a DemagePopup
  eng::Vec3 offset{0, 2.5f, 0};
  float damage = ColliderWithShark::kStrikeDamage;  // what one strike costs the object

  void triggerEnter(eng::Component& otherCollider) override;
};
