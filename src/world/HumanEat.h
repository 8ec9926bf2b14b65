#pragma once
#include "world/EdibleHuman.h"

// Edible prey with four poses; the pose is set one second after start.
class HumanEat : public EdibleHuman {
 public:
  static constexpr const char* kTypeName = "HumanEat";
  static void describe(eng::TypeBuilder<HumanEat>& b);

  bool isSwimming = false;
  bool isDrowing = false;
  bool isWaving = false;
  bool isSitting = false;

  void started() override;
  eng::Sequence Start();
};
