#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// The hit volume of a swimming girl, on a child of the girl's object: killed by the shark's head like
// `HumanKill`, it hides `skin` and removes the whole girl (its parent) 2.2 s later.
class SwimingGirlKill : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SwimingGirlKill";
  static void describe(eng::TypeBuilder<SwimingGirlKill>& b);

  eng::ClipRef dieSound;
  eng::Ref<eng::GameObject> blood;
  eng::Ref<eng::GameObject> skin;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool killed_ = false;
};
