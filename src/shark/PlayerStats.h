#pragma once
#include <vector>

#include "engine/core/Core.h"

// Health, bite strength and weight of one shark, on the shark's root object. A shark whose health runs
// out scatters its meat pieces and is removed.
class PlayerStats : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PlayerStats";
  static void describe(eng::TypeBuilder<PlayerStats>& b);

  int PlayerId = 0;
  int Damage = 5;
  int DamageWithSqueeze = 10;
  int MaxHealt = 100;
  int CurrentHealt = 50;
  int Weight = 20;
  // Copied around the shark when it dies; empty entries are skipped.
  std::vector<eng::Ref<eng::GameObject>> meatObjArray;

  void AddHealt(int meatPoint);
  void ReduceHealt(int damage);

 private:
  void scatterMeat();
};
