#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace eng {
class Engine;
class Input;
class Log;
class Prefs;
}  // namespace eng

// What the player does, whatever device does it. Play actions drive the shark; menu actions move the
// focus and press buttons on every screen (the pause panel too).
enum class ControlAction {
  Forward,
  Back,
  TurnLeft,
  TurnRight,
  Dive,
  Climb,
  Sprint,
  Bite,
  Pause,
  Camera,
  MenuUp,
  MenuDown,
  MenuLeft,
  MenuRight,
  MenuNext,
  Confirm,
  Cancel,
};

// Which keys and gamepad buttons stand for each action: two keyboard slots and two pad slots per
// action, saved in the store so that a remap survives a restart. A key serves one action of its kind
// (play or menu) at most; a remap that would clash is refused with a message naming the other action.
class ControlBindings : public eng::EngineSystem {
 public:
  static constexpr int kActions = 17;
  static constexpr int kSlots = 4;
  // Slots 0 and 1 take keyboard keys, slots 2 and 3 gamepad buttons ("pad ...").
  static constexpr int kFirstPadSlot = 2;
  using Slots = std::array<std::string, kSlots>;

  ControlBindings();

  // The running game's bindings, or the defaults where the engine has none (tests, tools).
  static const ControlBindings& of(const eng::Engine& engine);
  static const char* name(ControlAction action);
  static std::optional<ControlAction> actionNamed(const std::string& name);
  static bool isMenuAction(ControlAction action);
  // The store key of an action's bindings.
  static std::string storeKey(ControlAction action);

  const Slots& slots(ControlAction action) const { return table_[index(action)]; }
  bool held(const eng::Input& input, ControlAction action) const;
  bool pressed(const eng::Input& input, ControlAction action) const;
  bool released(const eng::Input& input, ControlAction action) const;
  // -1, 0 or +1 from a pair of opposite actions.
  float axis(const eng::Input& input, ControlAction negative, ControlAction positive) const;

  // Puts `key` in the slot; nothing on success, else why it was refused (nothing changes then).
  std::optional<std::string> rebind(ControlAction action, int slot, const std::string& key);
  void resetToDefaults();

  // Reads what the store holds; a saved entry that is malformed or clashes is reported in the log and
  // the action keeps its default.
  void load(const eng::Prefs& prefs, eng::Log& log);
  void save(eng::Prefs& prefs) const;

 private:
  static int index(ControlAction action) { return static_cast<int>(action); }
  // The action of the same kind that holds `key`, other than `action` at `slot`.
  std::optional<ControlAction> holderOf(const std::string& key, ControlAction action, int slot) const;

  std::array<Slots, kActions> table_;
};
