#pragma once
#include "engine/core/Core.h"

// Where a follow camera may stand when it wants `wanted` and looks at `pivot` (a point on the shark):
// pulled in along the line from the pivot so that the sea floor, the beach, rocks and walls stay out
// of the picture's near plane, and held a little above the ground beneath it. Only scenery counts:
// static solid colliders that are drawn (an invisible water ceiling or a boat in the way does not).
// The follow cameras keep a clear line to this point above the shark's centre.
constexpr float kCameraPivotHeight = 0.75f;

eng::Vec3 clearOfScenery(eng::Engine& engine, eng::Vec3 pivot, eng::Vec3 wanted);
