#pragma once
#include "engine/core/Core.h"

// First-run initialiser: creates the basic saved keys that are missing, and never touches existing ones.
class VariableIntilize : public eng::Component {
 public:
  static constexpr const char* kTypeName = "VariableIntilize";

  void started() override;
};
