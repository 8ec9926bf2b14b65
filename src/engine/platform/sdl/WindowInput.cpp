#include "engine/platform/sdl/WindowInput.h"

#include "engine/platform/sdl/SdlInputBinding.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/TouchFirst.h"

namespace eng {

WindowInput::WindowInput(SdlWindow& window, InputFeed& feed, Log& log, UiPointerSink* ui)
    : window_(window), binding_(std::make_unique<SdlInputBinding>(feed, log, window.windowSize())) {
  binding_->setPointMapping([&window](Vec2 p) { return window.toDrawable(p); });
  binding_->setUiPointer(ui);
  window_.addSink(*binding_);
  // On a phone the screen is the controller: its touch controls are wanted before the first touch.
  if (thisDeviceIsTouchFirst()) feed.touched();
}

WindowInput::~WindowInput() { window_.removeSink(*binding_); }

RumbleMotor& WindowInput::rumbleMotor() { return binding_->gamepads(); }

}  // namespace eng
