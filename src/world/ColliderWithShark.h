#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// A breakable object with a health bar: each strike of the shark's mouth costs 60 health and shrinks the
// bar; the strike that leaves none breaks it apart through its Destructible.
class ColliderWithShark : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ColliderWithShark";
  static void describe(eng::TypeBuilder<ColliderWithShark>& b);

  static constexpr const char* kMouthTag = "MeatDetector";
  static constexpr float kStrikeDamage = 60;
  static constexpr float kBarStep = 0.6f;  // depth scale the bar loses per strike

  eng::Ref<eng::GameObject> healthBar;  // its child 0 is the bar that shrinks
  eng::ClipRef clip;                    // played at every strike
  float tHealth = 100;
  float cHealth = 0;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  void shrinkBar();
  void breakApart();
};
