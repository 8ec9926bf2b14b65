/*
 * Each key maps to the set of holders pressing it, and its entry is erased with the last one.
 * held() relies on that: an entry means the key is down.
 */
#include "engine/platform/sdl/KeyHolds.h"

namespace eng {

bool KeyHolds::press(const std::string& key, Holder holder) {
  auto& set = holders_[key];
  const bool first = set.empty();
  set.insert(holder);
  return first;
}

bool KeyHolds::release(const std::string& key, Holder holder) {
  auto it = holders_.find(key);
  // A release with no matching press, such as one arriving after clear(), changes nothing.
  if (it == holders_.end() || it->second.erase(holder) == 0) return false;
  if (!it->second.empty()) return false;
  holders_.erase(it);
  return true;
}

std::vector<std::string> KeyHolds::releaseHolder(Holder holder) {
  std::vector<std::string> up;
  for (auto it = holders_.begin(); it != holders_.end();) {
    if (it->second.erase(holder) && it->second.empty()) {
      up.push_back(it->first);
      it = holders_.erase(it);
    } else {
      ++it;
    }
  }
  return up;
}

bool KeyHolds::held(const std::string& key) const { return holders_.count(key) > 0; }

}  // namespace eng
