/*
 * Holds each press back until its button has stayed pressable long enough.
 */
#include "app/ButtonReaction.h"

#include "engine/core/Engine.h"

namespace app {

bool ButtonReaction::press(const std::string& path) {
  if (!screen_.canPress(path)) {
    pressableSince_.erase(path);
    return false;
  }
  const double now = engine_.time().unscaledTime();
  // try_emplace keeps the first sighting: pressable at 10.0, a call at 10.4 returns false, one at
  // 10.5 presses.
  const double since = pressableSince_.try_emplace(path, now).first->second;
  if (now - since < kReactionSeconds) return false;
  pressableSince_.erase(path);
  return screen_.press(path);
}

}  // namespace app
