#pragma once
#include <vector>

#include "engine/core/Core.h"

// What makes a level lost, on the object that holds it (a level group, or the mission controller's own
// object): target swimmers that reach the beach escape, and once too few are left to meet the people
// target the level fails; the player's shark dying fails it as well. Either calls the mission
// controller's OnFail once.
class LevelFailWatch : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LevelFailWatch";
  static void describe(eng::TypeBuilder<LevelFailWatch>& b);

  // Swimmers heading for the beach; one that gets past `escapeLine` (z within its parent, the level
  // group) uneaten is gone.
  std::vector<eng::Ref<eng::GameObject>> escapees;
  float escapeLine = 130;
  // The player's shark; it being destroyed (its health ran out) loses the level.
  eng::Ref<eng::GameObject> player;

  void started() override;
  void update() override;

 private:
  static bool edible(const eng::GameObject& prey);
  void escape(eng::GameObject& swimmer);
  void fail(const char* why);

  bool hadPlayer_ = false;
  bool failed_ = false;
  int escaped_ = 0;
};
