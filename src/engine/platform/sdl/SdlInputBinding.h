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
// It only translates devices: keys and pad buttons become named keys, sticks become axes. What a key
// does is the game's business (its control bindings), so nothing here knows which key drives.
class SdlInputBinding final : public SdlEventSink {
 public:
  static constexpr float kMouseAxisPerPixel = 0.1f;
  static constexpr float kScrollPerNotch = 0.1f;
  static constexpr float kRightStickPerFrame = 0.1f;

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
  void publishSticks();

  InputFeed& feed_;
  SdlGamepad gamepads_;
  AxisLevels levels_;
  KeyHolds keys_;
  PointerHolds holds_;
  UiPointerSink* ui_ = nullptr;
  std::function<Vec2(Vec2)> toPixels_;
  Vec2 window_;
  Vec2 pointer_{0, 0};  // window coordinates
  std::optional<SDL_FingerID> finger_;
  std::map<SDL_JoystickID, PadState> pads_;
};

}  // namespace eng
