#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

// A balloon that the shark's open mouth (tag "MeatDetector") launches upward; it then falls back under
// gravity and stays in the scene. The head alone does nothing to it.
class baloonScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "baloonScript";
  static void describe(eng::TypeBuilder<baloonScript>& b);

  eng::Ref<eng::Rigidbody> rb;
  // Upward acceleration of the launch, for one physics step.
  float val = 400;
  eng::ClipRef clip;

  void started() override { rb = gameObject().getComponent<eng::Rigidbody>(); }
  void triggerEnter(eng::Component& otherCollider) override;
};
