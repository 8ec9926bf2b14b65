#pragma once
#include <SDL_events.h>

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/input/InputFeed.h"
#include "engine/platform/sdl/AxisLevels.h"
#include "engine/platform/sdl/KeyHolds.h"
#include "engine/platform/sdl/PointerHolds.h"
#include "engine/platform/sdl/SdlEventSink.h"
#include "engine/platform/sdl/SdlGamepad.h"
#include "engine/platform/sdl/UiPointerSink.h"

namespace eng {

class Log;

// Turns the window's SDL events (keyboard, mouse, touch, gamepads) into InputFeed calls, so the
// values change only at the start of the next frame (engine/input/README.md has the full table).
//
// Steer hold: the shark's default steering turns only while pointer button 0 is held, so turning keys,
// the dive/climb keys and a deflected stick hold button 0 in Input as the mouse or a finger would.
// That hold is not a click: the UI must take its presses from the UiPointerSink, which hears only the
// mouse's left button and the first finger. steeringHoldsPointer() tells whether button 0 is down
// for steering alone.
class SdlInputBinding final : public SdlEventSink {
 public:
  static constexpr float kMouseAxisPerPixel = 0.1f;
  static constexpr float kDragPixels = 100;  // a drag this far turns at full rate
  static constexpr float kScrollPerNotch = 0.1f;
  static constexpr float kRightStickPerFrame = 0.1f;
  static constexpr float kStickSteerThreshold = 0.1f;

  SdlInputBinding(InputFeed& feed, Log& log, Vec2 windowSize = {1280, 720});

  void handle(const SDL_Event& event) override;
  // Where real pointer presses go (the UI); nullptr for none.
  void setUiPointer(UiPointerSink* sink) { ui_ = sink; }
  // Finger positions arrive as fractions of the window; resize events also update this.
  void setWindowSize(Vec2 pixels);
  // Turns window coordinates into the pixels Input and the UI use (framebuffer pixels on high-density
  // screens); drags are still measured in window coordinates. Identity until set.
  void setPointMapping(std::function<Vec2(Vec2)> toPixels) { toPixels_ = std::move(toPixels); }
  // Lets go of everything held (focus lost, app sent to the background): the releases may never come.
  void releaseAll();

  bool steeringHoldsPointer() const { return holds_.onlySteering(); }
  SdlGamepad& gamepads() { return gamepads_; }

 private:
  struct PadState {
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    std::array<bool, 2> triggerDown{};
  };

  void onKey(const SDL_KeyboardEvent& e);
  void onMouseMotion(const SDL_MouseMotionEvent& e);
  void onMouseButton(const SDL_MouseButtonEvent& e);
  void onWheel(const SDL_MouseWheelEvent& e);
  void onFinger(const SDL_TouchFingerEvent& e);
  void onPadDevice(const SDL_Event& e);
  void onPadAxis(const SDL_ControllerAxisEvent& e);
  void onPadButton(const SDL_ControllerButtonEvent& e);
  void onWindow(const SDL_WindowEvent& e);

  void pressKey(const std::string& key, KeyHolds::Holder holder, bool down);
  void hold(PointerHolder holder, bool holding);
  Vec2 pixels(Vec2 windowPoint) const { return toPixels_ ? toPixels_(windowPoint) : windowPoint; }
  bool anyHeld(const std::array<const char*, 2>& keys) const;
  void publish();

  InputFeed& feed_;
  SdlGamepad gamepads_;
  AxisLevels levels_;
  KeyHolds keys_;
  PointerHolds holds_;
  UiPointerSink* ui_ = nullptr;
  std::function<Vec2(Vec2)> toPixels_;
  Vec2 window_;
  Vec2 pointer_{0, 0};  // window coordinates
  Vec2 dragFrom_{0, 0};
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  std::map<SDL_JoystickID, PadState> pads_;
};

}  // namespace eng
