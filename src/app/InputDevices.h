#pragma once
#include <memory>

namespace eng {
class Engine;
class Input;
class SdlInputBinding;
class SdlWindow;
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
  eng::Input& input_;
  eng::SdlWindow& window_;
  std::unique_ptr<eng::SdlInputBinding> binding_;
  std::unique_ptr<UiPointerBridge> ui_;
};

}  // namespace app
