/*
 * Checks that a track's keys can be sampled, and samples them by finding the two keys around a
 * time.
 */
#include "engine/anim/Track.h"

#include <algorithm>

namespace eng {

std::optional<DataProblem> Track::problem() const {
  if (keys.empty()) return problemAt({"keys"}, "a track needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].time < 0) return problemAt({"keys", std::to_string(i), "t"}, "key times cannot be negative");
    if (i > 0 && keys[i].time < keys[i - 1].time)
      return problemAt({"keys", std::to_string(i), "t"}, "keys must be in time order");
  }
  return std::nullopt;
}

Vec3 Track::sample(float t) const {
  if (keys.empty()) return Vec3(0);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. With keys at 1 s and 3 s, t = 1.5 mixes them at 0.25; of
  // several keys sharing a time, the last one starts the next span.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float at, const Keyframe& k) { return at < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  return glm::mix(a.value, b.value, (t - a.time) / span);
}

}  // namespace eng
