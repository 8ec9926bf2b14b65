#pragma once
#include <vector>

#include "engine/core/Core.h"

// Collects the objects tagged "Prey" that enter its trigger volume. Nothing in the game reads the list.
class BiteAttacker : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BiteAttacker";
  static void describe(eng::TypeBuilder<BiteAttacker>& b);

  int Damage = 5;
  std::vector<eng::Ref<eng::GameObject>> preyList;

  void started() override;
  void triggerEnter(eng::Component& otherCollider) override;
  void ClearPreyList();
};
