#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/Clip.h"

namespace eng {

// The most events one sweep raises; the earliest ones passed are kept.
inline constexpr size_t kMaxSweptEvents = 64;

// The events of `clip` that the playhead passed moving from `from` to `to` (playback seconds, not
// wrapped), in the order it passed them. The interval holds its start and not its end: [from, to)
// forwards, (to, from] backwards, so an event on a frame boundary fires exactly once. `closed` also
// takes the end: the last sweep of a clip that stops there. Looping clips repeat their events each cycle.
std::vector<const ClipEvent*> eventsSwept(const Clip& clip, WrapMode mode, double from, double to, bool closed);

}  // namespace eng
