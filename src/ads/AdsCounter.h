#pragma once
#include "engine/core/Core.h"

// Shows one of its two child objects by the parity of the selected level: child 0 on odd levels,
// child 1 on even ones (and in free mode, where the level stays 0).
class AdsCounter : public eng::Component {
 public:
  static constexpr const char* kTypeName = "AdsCounter";
  static void describe(eng::TypeBuilder<AdsCounter>&) {}

  void started() override;

 private:
  int levelNumber = 0;
};
