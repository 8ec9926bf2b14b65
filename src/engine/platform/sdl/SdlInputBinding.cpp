/*
 * Each SDL event goes through handle() to one handler, which feeds key names, pointer positions
 * and axis levels to InputFeed. Keys and the primary pointer pass through holder counts first, so
 * the feed hears only the first press and the last release. Stick positions are remembered per pad
 * and published as one sum. Mouse and finger also drive the UI sink when one is set. releaseAll()
 * has to empty all of this state together with the feed, or the two would disagree about what is
 * down.
 */
#include "engine/platform/sdl/SdlInputBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlKeyNames.h"
#include "engine/platform/sdl/StickShaping.h"

namespace eng {

namespace {

// A pad's holder numbers must stay inside its own block: pad 0 has 64 to 127 and pad 1 has 128 to
// 191, with the triggers of pad 0 at 112 and 113.
constexpr int kPadSlots = 64;  // key holders per pad: its buttons, then its two triggers
constexpr int kTriggerSlot = 48;

// Keycodes are not negative, so keyboard holders are all below zero and cannot meet a pad's, which
// start at 64.
KeyHolds::Holder keyboardHolder(SDL_Keycode key) { return -static_cast<KeyHolds::Holder>(key) - 1; }
KeyHolds::Holder padHolder(SDL_JoystickID pad, int slot) {
  return (static_cast<KeyHolds::Holder>(pad) + 1) * kPadSlots + slot;
}

}  // namespace

SdlInputBinding::SdlInputBinding(InputFeed& feed, Log& log, Vec2 windowSize)
    : feed_(feed), gamepads_(log), levels_(feed), window_(windowSize) {}

void SdlInputBinding::setWindowSize(Vec2 pixels) {
  // An empty size is ignored, since finger positions are multiplied by it and would all land at 0.
  if (pixels.x > 0 && pixels.y > 0) window_ = pixels;
}

void SdlInputBinding::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_MOUSEMOTION: onMouseMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: onWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: onFinger(event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: onPadDevice(event); break;
    case SDL_CONTROLLERAXISMOTION: onPadAxis(event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: onPadButton(event.cbutton); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: releaseAll(); break;
    default: break;
  }
}

void SdlInputBinding::pressKey(const std::string& key, KeyHolds::Holder holder, bool down) {
  // Only a real change reaches the feed: with both Enter keys down, letting go of one leaves
  // "return" pressed.
  if (down ? keys_.press(key, holder) : keys_.release(key, holder)) {
    if (down)
      feed_.pressKey(key);
    else
      feed_.releaseKey(key);
  }
}

void SdlInputBinding::onKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;  // auto-repeat is no new press
  auto name = keyNameOf(e.keysym.sym);
  if (!name) return;
  pressKey(*name, keyboardHolder(e.keysym.sym), e.state == SDL_PRESSED);
}

void SdlInputBinding::onMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry this already
  // The pointer is stored in window coordinates and mapped at each use, so a changed mapping
  // applies to the next call.
  pointer_ = {static_cast<float>(e.x), static_cast<float>(e.y)};
  feed_.movePointer(pixels(pointer_));
  feed_.moveAxis(AxisSource::Engine, "Mouse X", static_cast<float>(e.xrel) * kMouseAxisPerPixel);
  // SDL's y grows downwards while this axis grows upwards, hence the minus: moving 5 pixels up
  // gives +0.5.
  feed_.moveAxis(AxisSource::Engine, "Mouse Y", -static_cast<float>(e.yrel) * kMouseAxisPerPixel);
  if (ui_) ui_->pointerMove(pixels(pointer_));
}

void SdlInputBinding::onMouseButton(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const bool down = e.state == SDL_PRESSED;
  pointer_ = {static_cast<float>(e.x), static_cast<float>(e.y)};
  if (e.button == SDL_BUTTON_LEFT) {
    // pointer_ must be set before this, because hold() presses at that position.
    hold(PointerHolder::Mouse, down);
    if (ui_) down ? ui_->pointerDown(pixels(pointer_)) : ui_->pointerUp(pixels(pointer_));
    return;
  }
  // The feed's numbers differ from SDL's: right is 1, middle is 2, and other buttons are dropped.
  const int button = e.button == SDL_BUTTON_RIGHT ? 1 : e.button == SDL_BUTTON_MIDDLE ? 2 : -1;
  if (button < 0) return;
  if (down)
    feed_.pressPointer(pixels(pointer_), button);
  else
    feed_.releasePointer(button);
}

void SdlInputBinding::onWheel(const SDL_MouseWheelEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || e.y == 0) return;
  // A flipped wheel reports the opposite sign, so it is turned back; two notches then give 0.2
  // either way.
  const float notches = static_cast<float>(e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y);
  feed_.moveAxis(AxisSource::Engine, "Mouse ScrollWheel", notches * kScrollPerNotch);
}

void SdlInputBinding::onFinger(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, which is handled as itself
  // Touch positions are fractions: 0.5 across a window 1280 wide is 640.
  const Vec2 at{e.x * window_.x, e.y * window_.y};
  if (e.type == SDL_FINGERDOWN) {
    if (finger_) return;  // only the first finger is the pointer
    finger_ = e.fingerId;
    pointer_ = at;
    feed_.touched();
    hold(PointerHolder::Finger, true);
    if (ui_) ui_->pointerDown(pixels(at));
    return;
  }
  // An empty finger_ equals no id, so after releaseAll() the rest of a touch is ignored until a
  // finger goes down anew.
  if (finger_ != e.fingerId) return;
  pointer_ = at;
  if (e.type == SDL_FINGERMOTION) {
    feed_.movePointer(pixels(at));
    if (ui_) ui_->pointerMove(pixels(at));
    return;
  }
  finger_.reset();
  hold(PointerHolder::Finger, false);
  if (ui_) ui_->pointerUp(pixels(at));
}

void SdlInputBinding::onPadDevice(const SDL_Event& e) {
  auto removed = gamepads_.handleDeviceEvent(e);
  if (!removed) return;
  // Without this the pad's last stick position would stay in the sum that publishSticks() makes
  // below.
  pads_.erase(*removed);
  // A holder is one control and not a whole pad, so each slot is let go of in turn; keys that
  // another device still holds stay down.
  for (int slot = 0; slot < kPadSlots; ++slot)
    for (const auto& key : keys_.releaseHolder(padHolder(*removed, slot))) feed_.releaseKey(key);
  publishSticks();
}

void SdlInputBinding::onPadAxis(const SDL_ControllerAxisEvent& e) {
  // The axis number indexes a fixed array, so it is checked first.
  if (e.axis >= SDL_CONTROLLER_AXIS_MAX) return;
  PadState& pad = pads_[e.which];
  const float value = axisUnit(e.value);
  pad.axes[e.axis] = value;
  const auto axis = static_cast<SDL_GameControllerAxis>(e.axis);
  if (const char* key = padTriggerKeyOf(axis)) {
    const int t = axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1 : 0;
    // The previous state goes in with the level, and only a change of the result reaches
    // pressKey().
    const bool pressed = triggerPressed(value, pad.triggerDown[t]);
    if (pressed != pad.triggerDown[t]) {
      pad.triggerDown[t] = pressed;
      pressKey(key, padHolder(e.which, kTriggerSlot + t), pressed);
    }
  }
  publishSticks();
}

void SdlInputBinding::onPadButton(const SDL_ControllerButtonEvent& e) {
  const char* key = padKeyNameOf(static_cast<SDL_GameControllerButton>(e.button));
  if (!key) return;
  pressKey(key, padHolder(e.which, e.button), e.state == SDL_PRESSED);
}

void SdlInputBinding::onWindow(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    setWindowSize({static_cast<float>(e.data1), static_cast<float>(e.data2)});
  else if (e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_MINIMIZED)
    releaseAll();
}

void SdlInputBinding::releaseAll() {
  // The keys are dropped without single releases, as the feed lets go of everything below. A
  // key-up that comes later finds no holder and is ignored.
  keys_.clear();
  holds_.clear();
  pads_.clear();
  finger_.reset();
  levels_.forget();
  feed_.releaseAll();
}

void SdlInputBinding::hold(PointerHolder holder, bool holding) {
  switch (holds_.set(holder, holding)) {
    case PointerHolds::Change::Pressed: feed_.pressPointer(pixels(pointer_), 0); break;
    case PointerHolds::Change::Released: feed_.releasePointer(0); break;
    case PointerHolds::Change::None:
      // Button 0 is down already; a new press still puts the pointer where it landed.
      if (holding) feed_.movePointer(pixels(pointer_));
      break;
  }
}

// The left stick is the engine's "Horizontal" / "Vertical" (up is +), the right stick orbits the
// camera as the mouse does: a held level that reads as motion every frame.
void SdlInputBinding::publishSticks() {
  Vec2 left{0, 0};
  Vec2 right{0, 0};
  // Pads add up: two left sticks at 0.8 each make 1.6, which is clamped to 1. The right stick's
  // sum is scaled but not clamped; one at 0.5 gives 0.05 a frame, as much as half a pixel of mouse
  // motion.
  for (const auto& [id, pad] : pads_) {
    left += shapeStick({pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY]});
    right += shapeStick({pad.axes[SDL_CONTROLLER_AXIS_RIGHTX], pad.axes[SDL_CONTROLLER_AXIS_RIGHTY]});
  }
  levels_.set(AxisSource::Engine, "Horizontal", std::clamp(left.x, -1.0f, 1.0f));
  levels_.set(AxisSource::Engine, "Vertical", std::clamp(-left.y, -1.0f, 1.0f));  // a stick's y grows downwards
  levels_.set(AxisSource::Engine, "Mouse X", right.x * kRightStickPerFrame);
  levels_.set(AxisSource::Engine, "Mouse Y", -right.y * kRightStickPerFrame);
}

}  // namespace eng
