#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

// Takes its object's animator at start; it has no behaviour of its own.
class DrownToSwim : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DrownToSwim";
  static void describe(eng::TypeBuilder<DrownToSwim>& b) { b.field("anim", &DrownToSwim::anim); }

  eng::Ref<eng::Animator> anim;

  void started() override { anim = gameObject().getComponent<eng::Animator>(); }
};
