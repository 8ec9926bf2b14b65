#pragma once
#include <vector>

#include "engine/core/Core.h"

// A boat carrying an audience. Struck by the shark's mouth it starts to sink, its marker goes, and its
// audience is swapped for the second set of figures. It counts toward no target.
class BoatScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BoatScript";
  static void describe(eng::TypeBuilder<BoatScript>& b);

  static constexpr const char* kMouthTag = "MeatDetector";

  std::vector<eng::Ref<eng::GameObject>> tempAudience;   // shown before the strike
  std::vector<eng::Ref<eng::GameObject>> girlsAudience;  // shown after it

  void created() override;
  void triggerEnter(eng::Component& otherCollider) override;

 private:
  void CheckGirlsActive(bool val);
};
