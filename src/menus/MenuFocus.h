#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace eng {
class Button;
}

// Keyboard and gamepad focus for the buttons of one screen or panel (those under this object): the
// arrows, the D-pad and Tab move it, Enter / Space / A press the focused button. The focus shows as
// two bright bars over and under the button once a menu key has been used. Panels stack: only the one
// shown last takes the keys, so a dialog over a menu keeps them to itself; KeyShortcut follows the
// same rule.
class MenuFocus : public eng::Component {
 public:
  static constexpr const char* kTypeName = "MenuFocus";
  static void describe(eng::TypeBuilder<MenuFocus>& b);

  // The button object the focus starts on (the safe or the expected choice of a dialog); without one,
  // the first button in reading order.
  std::string startOn;

  void enabled() override;
  void disabled() override;
  void destroyed() override { disabled(); }
  void update() override;

  // Whether menu keys reach `object` now: its nearest MenuFocus is on top, or it has none and no
  // panel holds the keys.
  static bool takesKeys(const eng::GameObject& object);
  eng::Button* focused() const { return focused_.get(); }
  // While a panel waits for a key to bind, menu keys move and press nothing.
  static void setCaptured(bool captured) { captured_ = captured; }
  static bool captured() { return captured_; }

 private:
  std::vector<eng::Button*> candidates() const;
  eng::Button* firstInReadingOrder(const std::vector<eng::Button*>& buttons) const;
  eng::Button* startingButton(const std::vector<eng::Button*>& buttons) const;
  eng::Button* nearestToward(const std::vector<eng::Button*>& buttons, eng::Vec2 direction) const;
  void focus(eng::Button* button);
  void showMarker();
  void dropMarker();

  // The panels that take keys, last shown on top; entries of destroyed panels read as empty.
  static MenuFocus* top();
  static inline std::vector<eng::Ref<MenuFocus>> stack_;
  static inline bool captured_ = false;
  eng::Ref<eng::Button> focused_;
  eng::Ref<eng::GameObject> marker_;
  long long enabledFrame_ = -1;
  bool keysUsed_ = false;
};
