#pragma once
#include "engine/core/Core.h"

// The free-mode scene's controller: places the free-mode environment and serves the HUD and the pause
// panel. Free mode never freezes: the world keeps moving behind the pause panel.
class FreeModeScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "FreeModeScript";
  static void describe(eng::TypeBuilder<FreeModeScript>& b);

  // Where the environment goes: the place of the deep-sea environment of the gameplay scene.
  static constexpr eng::Vec3 kEnvironmentPosition{303, 96, 0};

  eng::Ref<eng::GameObject> Enviroments;
  eng::Ref<eng::GameObject> mainPanel;
  eng::Ref<eng::GameObject> pausePane;

  void created() override;

  void OnPause();
  void OnResume();
  void onRestart();
  void OnMainMenu();

 private:
  void showHud(bool hud);
};
