#pragma once
#include "engine/math/MathTypes.h"

namespace eng {

class NavMarker;

// Where the window draws one marker this frame, in pixels of the screen with (0, 0) at the bottom
// left. A marker in view sits on its object; one out of view (beside, above or behind the camera)
// sits on the screen edge, inset by the system's margin, on the line from the screen centre toward it.
struct MarkerIndicator {
  const NavMarker* marker = nullptr;
  Vec2 position{0, 0};
  // Direction from the screen centre toward the object, in degrees counter-clockwise from the
  // right: 0 right, 90 up, 180 left, -90 down.
  float angle = 0;
  bool onScreen = false;
  // From the player (or the camera when no player is set) to the object, in world units.
  float distance = 0;
  // 1 while the object is far; falls to 0 as the player closes in on it (the marker fades out).
  float opacity = 1;
};

}  // namespace eng
