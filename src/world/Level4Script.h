#pragma once
#include "engine/core/Core.h"

// Brings a boat into the level from the third person killed on.
class Level4Script : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Level4Script";
  static void describe(eng::TypeBuilder<Level4Script>& b);

  static constexpr int kKillsBeforeBoat = 2;

  eng::Ref<eng::GameObject> boatObj;

  void update() override;
};
