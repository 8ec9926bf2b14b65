#pragma once
#include <memory>

#include "engine/input/InputFeed.h"
#include "engine/input/RumbleMotor.h"
#include "engine/platform/sdl/UiPointerSink.h"

namespace eng {

class Log;
class SdlInputBinding;
class SdlWindow;

// A window's keyboard, mouse, touch and gamepads feeding `feed`, with real presses going to `ui`
// (nullptr: none), for as long as it lives. The SDL side stays behind this header, so whoever sets a
// window's input up needs no SDL types.
class WindowInput {
 public:
  WindowInput(SdlWindow& window, InputFeed& feed, Log& log, UiPointerSink* ui);
  ~WindowInput();
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  // The gamepads' motors, for Input's rumble while this lives.
  RumbleMotor& rumbleMotor();

 private:
  SdlWindow& window_;
  std::unique_ptr<SdlInputBinding> binding_;
};

}  // namespace eng
