#pragma once
#include <string>

#include "SceneJson.h"

namespace levelgen {

// The notice line of a screen (ScreenNotice) at `path`, directly under the canvas and last among its
// children so it is drawn over every panel: a box near the bottom edge, `bottom` pixels up, hidden until
// something is said. Sizes are for a 1280 x 720 canvas, times `scale`. It catches no pointer.
Json screenNotice(const std::string& path, float scale, float bottom);

}  // namespace levelgen
