/*
 * Works out how long a clip lasts, maps playback time into that span and checks clip data as it is
 * read. ClipList checks each clip in turn, and every problem gains the index path of the place it
 * was found. The duration is computed from the tracks on each call when no length is set, so
 * nothing needs refreshing after a change.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace eng {

namespace {
std::string seconds(float s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}
}  // namespace

float Clip::duration() const {
  if (length > 0) return length;
  float end = 0;
  for (const auto& t : tracks) end = std::max(end, t.endTime());
  return end;
}

// With a duration of 2, a loop maps 2.5 to 0.5 and -0.5 to 1.5, because fmod keeps the sign of its
// input. The other modes clamp, and a clip of no duration gives 0.
float Clip::wrapTime(double t, WrapMode mode) const {
  const double d = duration();
  if (mode == WrapMode::Loop && d > 0) {
    double r = std::fmod(t, d);
    return static_cast<float>(r < 0 ? r + d : r);
  }
  return static_cast<float>(std::clamp(t, 0.0, d));
}

std::optional<DataProblem> Clip::problem() const {
  if (name.empty()) return problemAt({"name"}, "a clip needs a name");
  if (length < 0) return problemAt({"length"}, "a clip length cannot be negative");
  if (length > 0 && length < kMinLength)
    return problemAt({"length"},
                     "a clip length of " + seconds(length) + " is below the shortest, " + seconds(kMinLength));
  for (size_t i = 0; i < tracks.size(); ++i)
    if (auto p = tracks[i].problem()) return under({"tracks", std::to_string(i)}, *p);
  for (size_t i = 0; i < events.size(); ++i)
    if (auto p = events[i].problem()) return under({"events", std::to_string(i)}, *p);
  const float d = duration();
  // A set length has passed its own check by now, so this catches clips without one whose last key
  // lies too early, or that have no tracks.
  if (wrap == WrapMode::Loop && d < kMinLength)
    return problemAt({"wrap"}, "a looping clip needs a length of at least " + seconds(kMinLength));
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].time > d)
      return problemAt({"events", std::to_string(i), "time"}, "the event lies after the clip's end");
  return std::nullopt;
}

const Clip* ClipList::find(const std::string& name) const {
  int i = indexOf(name);
  return i < 0 ? nullptr : &clips[static_cast<size_t>(i)];
}

int ClipList::indexOf(const std::string& name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

std::optional<DataProblem> ClipList::problem() const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (auto p = clips[i].problem()) return under({std::to_string(i)}, *p);
    // indexOf returns the first match, so of two clips with one name the later gets a smaller
    // index than its own and is reported.
    if (indexOf(clips[i].name) != static_cast<int>(i))
      return problemAt({std::to_string(i), "name"}, "two clips are named \"" + clips[i].name + "\"");
  }
  return std::nullopt;
}

}  // namespace eng
