#pragma once
#include <string>

#include "engine/core/Core.h"

// A button that loads the scene named by its argument at once.
class SceneSwitcher : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SceneSwitcher";
  static void describe(eng::TypeBuilder<SceneSwitcher>& b) { b.op("SwitchLevel", &SceneSwitcher::SwitchLevel); }

  void SwitchLevel(std::string level) { engine().scenes().load(level); }
};
