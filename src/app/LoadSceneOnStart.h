#pragma once
#include "engine/core/Core.h"

namespace app {

// The start-up scene's hand-over: once everything in it has started, load the next scene of the build.
class LoadSceneOnStart : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LoadSceneOnStart";
  static void describe(eng::TypeBuilder<LoadSceneOnStart>& b) { b.field("buildIndex", &LoadSceneOnStart::buildIndex); }

  int buildIndex = 1;

  void started() override { engine().scenes().load(buildIndex); }
};

}  // namespace app
