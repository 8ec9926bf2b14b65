#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

// A chest that the shark's head opens: lid animation, sparkle, "+15", removal 2.2 s later.
class WoodenChestOpen : public eng::Component {
 public:
  static constexpr const char* kTypeName = "WoodenChestOpen";
  static void describe(eng::TypeBuilder<WoodenChestOpen>& b);

  eng::Ref<eng::GameObject> _particle;
  eng::Ref<eng::Animator> anim;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool opened_ = false;
};
