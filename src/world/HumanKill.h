#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// A diver or swimmer killed when the shark's head touches it: cry, buzz, model hidden (a "ScubaDiver"
// also hides its tank and bubbles), `RingCount` + 1, an effect, and removal 2.2 s later.
class HumanKill : public eng::Component {
 public:
  static constexpr const char* kTypeName = "HumanKill";
  static void describe(eng::TypeBuilder<HumanKill>& b);

  eng::ClipRef dieSound;
  // Effect template copied at the shark's head.
  eng::Ref<eng::GameObject> blood;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool killed_ = false;
};
