/*
 * Maps actions to keys and buttons through one table of four slots per action, filled from the
 * defaults on construction. Input queries read that table, rebind() changes one slot after
 * checking it, and load() and save() exchange whole rows with the store as comma-separated text.
 * Both rebind() and load() use holderOf() to find clashes, which it looks for among actions of the
 * same kind, play or menu.
 */
#include "state/ControlBindings.h"

#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/store/Prefs.h"

namespace {

// One row of the table below. Rows must stand in the order of the enum, because name() uses the
// action's value as the row number.
struct ActionInfo {
  ControlAction action;
  const char* name;
  ControlBindings::Slots defaults;
};

// Keys first (main, alternative), then gamepad buttons (main, alternative); "" is an empty slot.
const std::array<ActionInfo, ControlBindings::kActions> kActionTable{{
    {ControlAction::Forward, "Forward", {"w", "up", "", ""}},
    {ControlAction::Back, "Back", {"s", "down", "", ""}},
    {ControlAction::TurnLeft, "TurnLeft", {"a", "left", "", ""}},
    {ControlAction::TurnRight, "TurnRight", {"d", "right", "", ""}},
    {ControlAction::Dive, "Dive", {"q", "", "pad lb", ""}},
    {ControlAction::Climb, "Climb", {"e", "", "pad rb", ""}},
    {ControlAction::Sprint, "Sprint", {"left shift", "right shift", "pad rt", "pad a"}},
    {ControlAction::Bite, "Bite", {"space", "", "pad x", ""}},
    {ControlAction::Pause, "Pause", {"escape", "p", "pad start", ""}},
    {ControlAction::Camera, "Camera", {"c", "", "pad back", ""}},
    {ControlAction::MenuUp, "MenuUp", {"up", "w", "pad up", ""}},
    {ControlAction::MenuDown, "MenuDown", {"down", "s", "pad down", ""}},
    {ControlAction::MenuLeft, "MenuLeft", {"left", "a", "pad left", ""}},
    {ControlAction::MenuRight, "MenuRight", {"right", "d", "pad right", ""}},
    {ControlAction::MenuNext, "MenuNext", {"tab", "", "", ""}},
    {ControlAction::Confirm, "Confirm", {"return", "space", "pad a", ""}},
    {ControlAction::Cancel, "Cancel", {"escape", "backspace", "pad b", ""}},
}};

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool isPadKey(const std::string& key) { return key.rfind("pad ", 0) == 0; }

std::vector<std::string> splitSlots(const std::string& saved) {
  std::vector<std::string> parts;
  std::stringstream in(saved);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  // getline yields nothing after a final comma, so the last empty slot is added here: "w,up,,"
  // gives three parts from the loop and the fourth from this line. An empty string gives no parts
  // and load() rejects it.
  if (!saved.empty() && saved.back() == ',') parts.emplace_back();
  return parts;
}

}  // namespace

ControlBindings::ControlBindings() { resetToDefaults(); }

const ControlBindings& ControlBindings::of(const eng::Engine& engine) {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const ControlBindings kDefaults;
  const auto* own = engine.system<ControlBindings>();
  return own ? *own : kDefaults;
}

const char* ControlBindings::name(ControlAction action) { return kActionTable[index(action)].name; }

std::optional<ControlAction> ControlBindings::actionNamed(const std::string& name) {
  for (const ActionInfo& a : kActionTable)
    if (name == a.name) return a.action;
  return std::nullopt;
}

// Relies on the enum order: MenuUp and everything after it, Confirm and Cancel included, is a menu
// action. A new play action has to go before MenuUp.
bool ControlBindings::isMenuAction(ControlAction action) { return action >= ControlAction::MenuUp; }

std::string ControlBindings::storeKey(ControlAction action) { return std::string("Controls.") + name(action); }

void ControlBindings::resetToDefaults() {
  for (const ActionInfo& a : kActionTable) table_[index(a.action)] = a.defaults;
}

bool ControlBindings::held(const eng::Input& input, ControlAction action) const {
  // One held slot is enough. Empty slots are skipped so that "" is never passed to the input
  // system as a key.
  for (const std::string& key : slots(action))
    if (!key.empty() && input.key(key)) return true;
  return false;
}

bool ControlBindings::pressed(const eng::Input& input, ControlAction action) const {
  for (const std::string& key : slots(action))
    if (!key.empty() && input.keyDown(key)) return true;
  return false;
}

bool ControlBindings::released(const eng::Input& input, ControlAction action) const {
  for (const std::string& key : slots(action))
    if (!key.empty() && input.keyUp(key)) return true;
  return false;
}

float ControlBindings::axis(const eng::Input& input, ControlAction negative, ControlAction positive) const {
  // With both actions held the result is 1 - 1 = 0, so opposite keys cancel out.
  return static_cast<float>(held(input, positive)) - static_cast<float>(held(input, negative));
}

// The same action's other slots count as holders too, which stops a key from filling two slots of
// one action. The key must not be empty, since it would match any unused slot; both callers check
// that first.
std::optional<ControlAction> ControlBindings::holderOf(const std::string& key, ControlAction action, int slot) const {
  for (const ActionInfo& a : kActionTable) {
    // This lets "w" serve Forward and MenuUp at once, while "q" cannot serve both Dive and Bite.
    if (isMenuAction(a.action) != isMenuAction(action)) continue;
    const Slots& s = slots(a.action);
    for (int i = 0; i < kSlots; ++i)
      if (s[i] == key && !(a.action == action && i == slot)) return a.action;
  }
  return std::nullopt;
}

std::optional<std::string> ControlBindings::rebind(ControlAction action, int slot, const std::string& key) {
  if (slot < 0 || slot >= kSlots) return "There is no binding slot " + std::to_string(slot);
  // An empty key skips the checks and clears the slot. For any other key, all checks come before
  // the single write, so a refusal leaves the table as it was.
  if (!key.empty()) {
    if (!eng::isKnownKey(key)) return "'" + key + "' is not a key";
    const bool padSlot = slot >= kFirstPadSlot;
    if (isPadKey(key) != padSlot) return padSlot ? "Press a gamepad button" : "Press a key on the keyboard";
    // Giving a slot the key it already has succeeds, because holderOf() leaves out that very slot.
    if (auto other = holderOf(key, action, slot)) {
      if (*other == action) return "'" + key + "' is already bound to " + name(action);
      return "'" + key + "' is taken by " + name(*other);
    }
  }
  table_[index(action)][slot] = key;
  return std::nullopt;
}

// Every saved entry is checked on its own first (keys it names, the device of each slot), then the
// whole table for clashes, so that two actions that swapped keys load in any order.
void ControlBindings::load(const eng::Prefs& prefs, eng::Log& log) {
  for (const ActionInfo& a : kActionTable) {
    const std::string key = storeKey(a.action);
    // The table is not reset first, so an action without a saved entry keeps the binding it has at
    // the time of the call.
    if (!prefs.has(key)) continue;
    const std::vector<std::string> saved = splitSlots(prefs.getString(key));
    std::optional<std::string> fault;
    if (saved.size() != static_cast<std::size_t>(kSlots)) fault = "it does not hold 4 slots";
    // The test of fault comes first and keeps saved[slot] from being read past the end when the
    // entry has fewer than four parts.
    for (int slot = 0; !fault && slot < kSlots; ++slot) {
      const std::string& k = saved[slot];
      if (k.empty()) continue;
      if (!eng::isKnownKey(k))
        fault = "'" + k + "' is not a key";
      else if (isPadKey(k) != (slot >= kFirstPadSlot))
        fault = "'" + k + "' is in a slot of the other device";
    }
    if (fault) {
      log.line("Controls: saved " + key + " ignored, " + *fault);
      continue;
    }
    for (int slot = 0; slot < kSlots; ++slot) table_[index(a.action)][slot] = saved[slot];
  }
  // A saved row can also clash with a row that kept its default: Forward saved with "q" meets
  // Dive's default "q". One clash resets all the actions, not just the two involved.
  for (const ActionInfo& a : kActionTable)
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::string& k = slots(a.action)[slot];
      if (k.empty()) continue;
      if (auto other = holderOf(k, a.action, slot)) {
        // The message has to be built before the reset, because k refers to a string inside the
        // table that the reset overwrites.
        log.line(std::string("Controls: saved bindings give '") + k + "' to both " + a.name + " and " + name(*other) +
                 "; back to the defaults");
        resetToDefaults();
        return;
      }
    }
}

void ControlBindings::save(eng::Prefs& prefs) const {
  for (const ActionInfo& a : kActionTable) {
    const Slots& s = slots(a.action);
    // Empty slots still get their comma, so the default Forward row is saved as "w,up,," and
    // splits back into four parts.
    prefs.setString(storeKey(a.action), s[0] + "," + s[1] + "," + s[2] + "," + s[3]);
  }
}
