#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// A fish eaten when the shark's head touches it: sound, model hidden, `currentFishesEat` + 1, blood where
// the fish was, and removal 2.2 s later.
class FishKill : public eng::Component {
 public:
  static constexpr const char* kTypeName = "FishKill";
  static void describe(eng::TypeBuilder<FishKill>& b);

  eng::ClipRef dieSound;
  eng::Ref<eng::GameObject> blood;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool eaten_ = false;
};
