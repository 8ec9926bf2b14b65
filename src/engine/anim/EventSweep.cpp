/*
 * Lists the events a playhead crosses in one step. It orders the two ends into lo and hi, collects
 * each event time inside them, repeated per cycle for loops, then sorts the hits by direction and
 * cuts the list to the limit.
 */
#include "engine/anim/EventSweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

std::vector<const ClipEvent*> eventsSwept(const Clip& clip, WrapMode mode, double from, double to, bool closed) {
  if (clip.events.empty() || (from == to && !closed)) return {};
  const bool forward = to >= from;
  const double lo = forward ? from : to;
  const double hi = forward ? to : from;
  auto passed = [&](double x) {
    if (closed) return x >= lo && x <= hi;
    return forward ? (x >= lo && x < hi) : (x > lo && x <= hi);
  };

  std::vector<std::pair<double, const ClipEvent*>> hits;
  const double length = clip.duration();
  for (const ClipEvent& e : clip.events) {
    if (mode == WrapMode::Loop && length > 0) {
      // However long the step, a clip raises at most kMaxSweptEvents events: a long frame of a short
      // loop must not turn into an unbounded burst.
      const double first = std::floor((lo - e.time) / length);
      // Starts at the last repeat at or before lo, which may itself not count, hence one round
      // beyond the limit. With length 2, an event at 0.5 and a sweep from 3 to 7, k starts at 1:
      // 2.5 is rejected, 4.5 and 6.5 are taken.
      for (double k = first; e.time + k * length <= hi && k - first <= kMaxSweptEvents; k += 1) {
        double x = e.time + k * length;
        if (passed(x)) hits.emplace_back(x, &e);
      }
    } else if (passed(e.time)) {
      hits.emplace_back(e.time, &e);
    }
  }
  // Stable, so events at the same time keep their order in the clip, backwards too.
  std::stable_sort(hits.begin(), hits.end(),
                   [forward](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
  if (hits.size() > kMaxSweptEvents) hits.resize(kMaxSweptEvents);
  std::vector<const ClipEvent*> out;
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.second);
  return out;
}

}  // namespace eng
