#pragma once
#include "engine/core/Core.h"

// A back button for a panel that has no controller of its own (the free-mode panel): `Back` hides
// `hide` and shows `show` again, with the button sound.
class PanelSwitch : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PanelSwitch";
  static void describe(eng::TypeBuilder<PanelSwitch>& b);

  eng::Ref<eng::GameObject> show;
  eng::Ref<eng::GameObject> hide;

  void Back();
};
