#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/input/AxisBank.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyStates.h"
#include "engine/input/PointerState.h"
#include "engine/input/RumbleMotor.h"

namespace eng {

// The input service game code reads: named keys, the pointer, and the axes of three separate sources.
// Everything fed through the InputFeed since the last frame is applied at the start of the frame
// (beginFrame), so values hold still for the whole frame. Misspelt key or axis names are errors: fed,
// they are logged and dropped; read, they are logged once per name and read as nothing.
class Input final : public EngineSystem, public InputFeed {
 public:
  explicit Input(Log& log);

  void setAxis(AxisSource source, const std::string& name, float value) override;
  void moveAxis(AxisSource source, const std::string& name, float delta) override;
  void pressKey(const std::string& key) override;
  void releaseKey(const std::string& key) override;
  void pressPointer(Vec2 position, int button) override;
  void movePointer(Vec2 position) override;
  void releasePointer(int button) override;
  void releaseAll() override;
  void touched() override;

  // Sees every frame's fed events just before they take effect (a session recorder).
  using FrameTap = std::function<void(const std::vector<InputEvent>&)>;
  void setFrameTap(FrameTap tap) { tap_ = std::move(tap); }

  void beginFrame() override;
  // Going to the background lets go of everything: the key-up events may never arrive.
  void appPaused(bool paused) override;

  float axis(const std::string& name) const { return axis(AxisSource::Engine, name); }
  float touchAxis(const std::string& name) const { return axis(AxisSource::Touch, name); }
  float joystickAxis(const std::string& name) const { return axis(AxisSource::Joystick, name); }
  float axis(AxisSource source, const std::string& name) const;

  bool key(const std::string& name) const;
  bool keyDown(const std::string& name) const;
  bool keyUp(const std::string& name) const;

  bool mouseButton(int button) const { return pointer_.held(button); }
  bool mouseButtonDown(int button) const { return pointer_.wentDown(button); }
  bool mouseButtonUp(int button) const { return pointer_.wentUp(button); }
  bool pointerHeld() const { return pointer_.held(0); }
  bool pointerDown() const { return pointer_.wentDown(0); }
  bool pointerUp() const { return pointer_.wentUp(0); }
  Vec2 pointerPosition() const { return pointer_.position(); }
  Vec2 pointerDelta() const { return pointer_.delta(); }
  // A touch screen has been used since start: the on-screen touch controls are wanted.
  bool touchSeen() const { return touchSeen_; }

  // The pads' motors, owned by the platform layer, which takes them back (null) before they go.
  void setRumbleMotor(RumbleMotor* motor) { motor_ = motor; }
  // Shakes the pads in the player's hands: `strength` is clamped to [0, 1] and `milliseconds` to
  // [1, kLongestRumbleMs]. False when there is nothing to shake.
  static constexpr int kLongestRumbleMs = 2000;
  bool rumble(float strength, int milliseconds);

 private:
  AxisBank& bank(AxisSource source);
  const AxisBank& bank(AxisSource source) const;
  bool acceptAxis(AxisSource source, const std::string& name, float value);
  bool acceptKey(const std::string& key);
  bool acceptButton(int button);
  void apply(const InputEvent& e);
  bool knownKeyOnRead(const std::string& name) const;

  Log& log_;
  AxisBank engineAxes_;
  AxisBank touchAxes_;
  AxisBank joystickAxes_;
  KeyStates keys_;
  PointerState pointer_;
  bool touchSeen_ = false;
  RumbleMotor* motor_ = nullptr;
  std::vector<InputEvent> queued_;
  FrameTap tap_;
  mutable std::set<std::string> reported_;  // names already logged as unknown on read
};

}  // namespace eng
