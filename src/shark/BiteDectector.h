#pragma once
#include "engine/core/Core.h"

class PlayerStats;

// The jaw of a shark: a trigger volume tagged "BiteDetector", active only while the attack window is
// open. Another shark bitten by it reads its flags and damage; meat it touches heals its own shark.
class BiteDectector : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BiteDectector";
  static void describe(eng::TypeBuilder<BiteDectector>& b);

  bool Baiting = false;
  bool BaitSqueezing = false;
  // The jaw's own shark, taken at start.
  eng::Ref<PlayerStats> stats;

  void started() override;
  void triggerEnter(eng::Component& otherCollider) override;

  // Read from the shark's stats at each call, so that a change of the stats is seen at once.
  int GetDamage() const;
  int GetDamageWithSqueeze() const;

 private:
  PlayerStats* ownerStats() const;
};
