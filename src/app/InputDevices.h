#pragma once
#include <memory>

namespace eng {
class Engine;
class Input;
class SdlWindow;
class WindowInput;
}  // namespace eng

namespace app {

// Keyboard, mouse, touch and gamepads of a real window feeding the engine's input and UI; the pads'
// motors are the input's rumble while this lives.
class InputDevices {
 public:
  InputDevices(eng::Engine& engine, eng::SdlWindow& window);
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

 private:
  class UiPointerBridge;
  std::unique_ptr<UiPointerBridge> ui_;  // outlives the window input that calls it
  std::unique_ptr<eng::WindowInput> input_;
  eng::Input& engineInput_;
};

}  // namespace app
