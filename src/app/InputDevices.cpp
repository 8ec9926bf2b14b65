/*
 * The window input writes to the engine's input and calls the bridge for the UI. The bridge looks
 * up the ads and the UI anew on each pointer call, so it follows an ad opening or closing. The
 * engine's input system must exist before construction, because it is dereferenced there.
 */
#include "app/InputDevices.h"

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/WindowInput.h"
#include "engine/ui/UiSystem.h"

namespace app {

// Real presses reach the UI, except while a full-screen ad covers it (the ad takes its own clicks).
class InputDevices::UiPointerBridge final : public eng::UiPointerSink {
 public:
  explicit UiPointerBridge(eng::Engine& engine) : engine_(engine) {}
  void pointerDown(eng::Vec2 p) override {
    if (auto* ui = target()) ui->pointerDown(p);
  }
  void pointerMove(eng::Vec2 p) override {
    if (auto* ui = target()) ui->pointerMove(p);
  }
  void pointerUp(eng::Vec2 p) override {
    if (auto* ui = target()) ui->pointerUp(p);
  }

 private:
  eng::UiSystem* target() const {
    auto* ads = eng::AdsSandbox::find(engine_);
    if (ads && ads->fullScreen()) return nullptr;
    return engine_.system<eng::UiSystem>();
  }
  eng::Engine& engine_;
};

InputDevices::InputDevices(eng::Engine& engine, eng::SdlWindow& window)
    : ui_(std::make_unique<UiPointerBridge>(engine)),
      input_(std::make_unique<eng::WindowInput>(window, *engine.system<eng::Input>(), engine.log(), ui_.get())),
      engineInput_(*engine.system<eng::Input>()) {
  engineInput_.setRumbleMotor(&input_->rumbleMotor());
}

// The motor comes from input_, which is destroyed after this body, so the engine lets go of it
// first.
InputDevices::~InputDevices() { engineInput_.setRumbleMotor(nullptr); }

}  // namespace app
