/*
 * Keeps a button's pressed and hovered state, runs its events and derives its tint from that
 * state. Releasing happens through one guarded path, shared by disabling and by turning
 * interaction off.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::describe(TypeBuilder<Button>& b) {
  b.field("interactable", &Button::interactable_)
      .field("normalColor", &Button::normalColor_)
      .field("highlightedColor", &Button::highlightedColor_)
      .field("pressedColor", &Button::pressedColor_)
      .field("disabledColor", &Button::disabledColor_)
      .field("onClick", &Button::onClick)
      .field("onPress", &Button::onPress)
      .field("onRelease", &Button::onRelease);
}

// The pressed and hovered flags are not copied, so a copy of a held button starts unpressed.
Button::Button(const Button& other)
    : Component(other),
      interactable_(other.interactable_),
      normalColor_(other.normalColor_),
      highlightedColor_(other.highlightedColor_),
      pressedColor_(other.pressedColor_),
      disabledColor_(other.disabledColor_) {
  onClick.persistent() = other.onClick.persistent();
  onPress.persistent() = other.onPress.persistent();
  onRelease.persistent() = other.onRelease.persistent();
}

void Button::press() {
  pressed_ = true;
  onPress.invoke();
}

void Button::release() {
  if (!pressed_) return;
  // Cleared before the event runs, so a listener that disables the button cannot trigger a second
  // release.
  pressed_ = false;
  onRelease.invoke();
}

// A held control that goes away still lets go, so nothing it started keeps running.
void Button::disabled() {
  release();
  hovered_ = false;
}

void Button::setInteractable(bool on) {
  interactable_ = on;
  if (!on) release();
}

bool Button::click() {
  if (!canClick()) return false;
  onClick.invoke();
  return true;
}

const Color& Button::currentTint() const {
  // The order sets precedence: a button both pressed and hovered shows the pressed colour.
  if (!interactable_) return disabledColor_;
  if (pressed_) return pressedColor_;
  if (hovered_) return highlightedColor_;
  return normalColor_;
}

}  // namespace eng
