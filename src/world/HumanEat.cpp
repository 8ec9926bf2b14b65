/*
 * Runs start-up as a sequence: the animator and body are taken at once, and only the pose waits.
 */
#include "world/HumanEat.h"

void HumanEat::describe(eng::TypeBuilder<HumanEat>& b) {
  b.inherit<EdibleHuman>()
      .field("isSwimming", &HumanEat::isSwimming)
      .field("isDrowing", &HumanEat::isDrowing)
      .field("isWaving", &HumanEat::isWaving)
      .field("isSitting", &HumanEat::isSitting)
      .field<eng::Ref<eng::Animator>>("anim", &HumanEat::anim)
      .sequence("Start", &HumanEat::Start);
}

void HumanEat::started() { startSequence("Start"); }

eng::Sequence HumanEat::Start() {
  anim = gameObject().getComponent<eng::Animator>();
  takeBody();
  co_await eng::wait(1);
  // The first set flag wins: isSwimming together with isWaving turns on "IsSwimming" alone.
  applyFirstPose(
      {{isSwimming, "IsSwimming"}, {isDrowing, "IsDrowing"}, {isWaving, "IsWaving"}, {isSitting, "IsSitting"}});
}
