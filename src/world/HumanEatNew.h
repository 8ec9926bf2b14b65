#pragma once
#include "world/EdibleHuman.h"

// Edible prey with eleven poses. The pose is set on every enable (so a prey switched off and on again
// takes it at once) and again half a second after start, once the animator has settled.
class HumanEatNew : public EdibleHuman {
 public:
  static constexpr const char* kTypeName = "HumanEatNew";
  static void describe(eng::TypeBuilder<HumanEatNew>& b);

  bool isSwimming = false;
  bool isSwimmingInside = false;
  bool isSwimmingTop = false;
  bool isTubeSwimming = false;
  bool isTubeSitting = false;
  bool isJetSki = false;
  bool isIdle = false;
  bool isShiviring = false;
  bool isDrowing = false;
  bool isWaving = false;
  bool isSitting = false;

  void enabled() override;
  void started() override;
  eng::Sequence Start();
  void SetAnimator();
};
