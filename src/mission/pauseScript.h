#pragma once
#include "engine/core/Core.h"

// A self-contained pause panel: pausing freezes the game with a time scale of 0. Leaving through
// restart or main menu keeps it frozen; the scene loaded next sets the scale back when it starts.
class pauseScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "pauseScript";
  static void describe(eng::TypeBuilder<pauseScript>& b);

  eng::Ref<eng::GameObject> pPanel;  // may be empty

  void _OnPause();
  void _OnResume();
  void _OnRestart();
  void _OnMain();

 private:
  void showPanel(bool visible);
};
