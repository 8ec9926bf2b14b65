#pragma once
#include <memory>

namespace eng {
class Engine;
class SdlWindow;
class WindowInput;
}  // namespace eng

namespace app {

// Keyboard, mouse, touch and gamepads of a real window feeding the engine's input and UI.
class InputDevices {
 public:
  InputDevices(eng::Engine& engine, eng::SdlWindow& window);
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  // Rumbles the gamepads: the device's vibration on a desktop.
  bool vibrate(int milliseconds);

 private:
  class UiPointerBridge;
  std::unique_ptr<UiPointerBridge> ui_;  // outlives the window input that calls it
  std::unique_ptr<eng::WindowInput> input_;
};

}  // namespace app
