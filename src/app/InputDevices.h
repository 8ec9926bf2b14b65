#pragma once
#include <memory>

namespace eng {
class Engine;
class SdlInputBinding;
class SdlWindow;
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
  eng::SdlWindow& window_;
  std::unique_ptr<eng::SdlInputBinding> binding_;
  std::unique_ptr<UiPointerBridge> ui_;
};

}  // namespace app
