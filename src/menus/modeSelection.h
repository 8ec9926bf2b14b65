#pragma once
#include <vector>

#include "engine/core/Core.h"

// The mode panel: hunting, fun and free mode. A choice is stored as the three mode keys, exactly one of
// them 1, and leads on at once: to that mode's level panel, or to the free-mode panel. Opening the panel
// stores hunting mode until the player picks another.
class modeSelection : public eng::Component {
 public:
  static constexpr const char* kTypeName = "modeSelection";
  static void describe(eng::TypeBuilder<modeSelection>& b);

  // The three mode buttons, as the scene lists them; the mode keys are cleared whatever it holds.
  std::vector<eng::Ref<eng::GameObject>> modeButton;
  // [0] hunting mode's level panel, [1] fun mode's level panel, [2] the free-mode panel.
  std::vector<eng::Ref<eng::GameObject>> nextPanel;
  eng::Ref<eng::GameObject> loadingPanel;

  void enabled() override;

  void _OnModeHandler(eng::GameObject* btn);
  void _OnNext();
  void _OnBack();

 private:
  void Hide();
  void OnStartMode();
  void OnPanelShow();  // called by delay, by name
  void showChoiceParts(bool shown);
};
