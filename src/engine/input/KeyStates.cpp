/*
 * Tracks held keys and this frame's edges. clearEdges must run before a frame's events are
 * applied; it leaves held alone, so a key stays down across frames until released.
 */
#include "engine/input/KeyStates.h"

namespace eng {

void KeyStates::clearEdges() {
  for (auto& [name, s] : keys_) s.down = s.up = false;
}

void KeyStates::press(const std::string& key) {
  State& s = keys_[key];
  if (s.held) return;  // auto-repeat from the device is not a new press
  s.held = true;
  s.down = true;
}

void KeyStates::release(const std::string& key) {
  auto it = keys_.find(key);
  // A release without a press before it makes no up edge.
  if (it == keys_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.up = true;
}

void KeyStates::releaseAll() {
  for (auto& [name, s] : keys_)
    if (s.held) {
      s.held = false;
      s.up = true;
    }
}

KeyStates::State KeyStates::get(std::string_view key) const {
  // find() adds no entry, so reading a key that was never pressed leaves the map as it is.
  auto it = keys_.find(std::string(key));
  return it == keys_.end() ? State{} : it->second;
}

}  // namespace eng
