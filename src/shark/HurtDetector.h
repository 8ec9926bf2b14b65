#pragma once
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

// A hurt-detector volume on a shark's body: a bite from a jaw tagged "BiteDetector" raises one bool of
// the shark's animator and lowers it again after a delay. Earlier pending restores are not cancelled,
// so after repeated bites the bool goes down when the first restore runs.
class HurtDetector : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<HurtDetector>& b);

  // The animator of the detector's shark, taken at start.
  eng::Ref<eng::Animator> animator;

  void started() override;
  void triggerEnter(eng::Component& otherCollider) override;
  void RestoreBaseLayer();

 protected:
  HurtDetector(std::string hurtParameter, double restoreDelay)
      : hurtParameter_(std::move(hurtParameter)), restoreDelay_(restoreDelay) {}

 private:
  std::string hurtParameter_;
  double restoreDelay_;
};
