#pragma once
#include "engine/math/MathTypes.h"

namespace eng {

// Where the player hears from: spatial voices pan by the side they are on and fade with distance;
// under water the whole mix is muffled.
struct Listener {
  Vec3 position{0, 0, 0};
  Vec3 right{1, 0, 0};
  bool underwater = false;
};

}  // namespace eng
