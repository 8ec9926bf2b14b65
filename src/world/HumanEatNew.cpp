/*
 * Gives the prey one of eleven poses, chosen by flags, and leaves the bite to its base classes.
 * The pose is applied at each enabling and once more half a second after start, both times through
 * SetAnimator.
 */
#include "world/HumanEatNew.h"

void HumanEatNew::describe(eng::TypeBuilder<HumanEatNew>& b) {
  // The type of anim is spelled out because the member belongs to EdibleHuman, so its pointer has
  // to be converted to this class.
  b.inherit<EdibleHuman>()
      .field("isSwimming", &HumanEatNew::isSwimming)
      .field("isSwimmingInside", &HumanEatNew::isSwimmingInside)
      .field("isSwimmingTop", &HumanEatNew::isSwimmingTop)
      .field("isTubeSwimming", &HumanEatNew::isTubeSwimming)
      .field("isTubeSitting", &HumanEatNew::isTubeSitting)
      .field("isJetSki", &HumanEatNew::isJetSki)
      .field("isIdle", &HumanEatNew::isIdle)
      .field("isShiviring", &HumanEatNew::isShiviring)
      .field("isDrowing", &HumanEatNew::isDrowing)
      .field("isWaving", &HumanEatNew::isWaving)
      .field("isSitting", &HumanEatNew::isSitting)
      .field<eng::Ref<eng::Animator>>("anim", &HumanEatNew::anim)
      .op("SetAnimator", &HumanEatNew::SetAnimator)
      .sequence("Start", &HumanEatNew::Start);
}

// Can run before Start has filled anim, which is why SetAnimator looks it up itself when needed.
void HumanEatNew::enabled() { SetAnimator(); }

void HumanEatNew::started() { startSequence("Start"); }

eng::Sequence HumanEatNew::Start() {
  anim = gameObject().getComponent<eng::Animator>();
  takeBody();
  co_await eng::wait(0.5);
  SetAnimator();
}

void HumanEatNew::SetAnimator() {
  // Before start-up has filled it, the prey's own animator: any other one found in the scene would be
  // another prey's or the shark's, and would be given this prey's pose.
  if (!anim) anim = gameObject().getComponent<eng::Animator>();
  // The strings have to match the animator's parameters and cannot be derived from the field
  // names: isIdle sets "Ideal" and isShiviring sets "Shivering".
  applyFirstPose({{isSwimming, "IsSwimming"},
                  {isSwimmingInside, "SwimmingInside"},
                  {isSwimmingTop, "SwimmingTop"},
                  {isTubeSwimming, "TubeSwimming"},
                  {isTubeSitting, "TubeSitting"},
                  {isJetSki, "JetSki"},
                  {isIdle, "Ideal"},
                  {isShiviring, "Shivering"},
                  {isDrowing, "IsDrowing"},
                  {isWaving, "IsWaving"},
                  {isSitting, "IsSitting"}});
}
