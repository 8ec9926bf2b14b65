#pragma once
#include "engine/core/Core.h"

namespace eng {

// Scene data marker: its root object (and subtree) survives scene loads, as services that must start
// once per run need.
class KeepAcrossScenes : public Component {
 public:
  static constexpr const char* kTypeName = "KeepAcrossScenes";

  void created() override {
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().dontDestroyOnLoad(*root);
  }
};

}  // namespace eng
