#pragma once
#include "engine/core/Core.h"

// Deactivates its own object `delay` seconds (scaled time) after each activation: for pop-ups that
// others show and fill but nobody hides. Activating it again while it shows restarts the count;
// setting an already active object active again is no activation and changes nothing.
class AutoHide : public eng::Component {
 public:
  static constexpr const char* kTypeName = "AutoHide";
  static void describe(eng::TypeBuilder<AutoHide>& b);

  float delay = 1;

  void enabled() override;
  void Hide();
};
