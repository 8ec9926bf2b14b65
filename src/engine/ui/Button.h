#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

class UiSystem;

// A pressable control. `onClick` runs the calls bound in scene data first, then the listeners code
// added; code can remove only its own listeners. `onPress` and `onRelease` run when a pointer goes down
// on it and when that pointer lets go (wherever it is then), for controls that act while held. A button that is not
// interactable, disabled, or on an inactive object never clicks. Its tint (normal, highlighted, pressed, disabled)
// colours the images and texts on its own object.
class Button : public Component {
 public:
  static constexpr const char* kTypeName = "Button";
  static void describe(TypeBuilder<Button>& b);

  Button() = default;
  // A copy keeps the scene-bound calls, not the listeners code added to the original.
  Button(const Button& other);

  Event onClick;
  Event onPress;
  Event onRelease;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Presses the button from code; false (and nothing called) when it cannot click.
  bool click();
  bool canClick() const { return interactable_ && isActiveAndEnabled(); }

  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  const Color& currentTint() const;

  void disabled() override;

 private:
  friend class UiSystem;

  bool interactable_ = true;
  Color normalColor_{1, 1, 1, 1};
  Color highlightedColor_{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  bool pressed_ = false;
  bool hovered_ = false;

  void press();
  void release();
};

}  // namespace eng
