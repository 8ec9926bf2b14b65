#pragma once
#include "engine/core/Core.h"

// Keeps the on-screen touch controls (stick square, up/down and sprint buttons) out of sight until a
// finger has touched the screen: a keyboard, mouse or gamepad player has no use for them. The first
// touch brings them back, and from then on the panels show and hide them as they always do. A phone
// counts as touched from the start, and the player's "touch controls always" setting shows them too.
class TouchControls : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TouchControls";
  static void describe(eng::TypeBuilder<TouchControls>& b);

  eng::Ref<eng::GameObject> controls;

  void started() override { update(); }
  void update() override;

 private:
  bool shown_ = false;
};
