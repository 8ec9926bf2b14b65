#pragma once
#include "engine/core/Core.h"

// A boat of the boat objective: one strike of the shark's mouth wrecks it. The boat stops on its route,
// loses its marker, plays its wreck animation and sound, counts toward the level's boats and is removed
// 2 s later.
class BoatAttckScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BoatAttckScript";
  static void describe(eng::TypeBuilder<BoatAttckScript>&) {}

  static constexpr const char* kMouthName = "MeatDetector";
  static constexpr double kRemoveDelay = 2;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool wrecked_ = false;
};
