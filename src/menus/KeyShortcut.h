#pragma once
#include <string>

#include "engine/core/Core.h"

// Presses the button on its own object when the player's bound action goes down (Esc or Start on a
// pause button, Esc or B on a back button), so that every screen works without a mouse. With
// `onFocusLost` the window losing focus presses it too (the pause button). A shortcut that became
// enabled in this frame waits for the next press: the press that opened its panel is not its own.
class KeyShortcut : public eng::Component {
 public:
  static constexpr const char* kTypeName = "KeyShortcut";
  static void describe(eng::TypeBuilder<KeyShortcut>& b);

  // A ControlAction by name ("Pause", "Cancel", "Confirm"...).
  std::string action = "Cancel";
  bool onFocusLost = false;

  void started() override;
  void enabled() override;
  void update() override;
  void appFocus(bool focused) override;

 private:
  bool press();

  long long enabledFrame_ = -1;
  bool actionKnown_ = false;
};
