#pragma once
#include "engine/core/Core.h"

// A button that opens its loading panel and tells the loading bar on its own object, through the
// message "LoadNextLevel", to load the bar's scene in the background.
class LoadLevelOnClick : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LoadLevelOnClick";
  static void describe(eng::TypeBuilder<LoadLevelOnClick>& b);

  static constexpr const char* kLoadMessage = "LoadNextLevel";

  eng::Ref<eng::GameObject> loadingPanel;

  void NextLevel();
};
