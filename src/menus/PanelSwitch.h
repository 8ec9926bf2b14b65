#pragma once
#include "engine/core/Core.h"

// Goes from one panel to another where no controller does it (the free-mode panel's Back, the buttons
// that open the settings): `Switch` hides `hide` and shows `show`, with the button sound.
class PanelSwitch : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PanelSwitch";
  static void describe(eng::TypeBuilder<PanelSwitch>& b);

  eng::Ref<eng::GameObject> show;
  eng::Ref<eng::GameObject> hide;

  void Switch();
};
