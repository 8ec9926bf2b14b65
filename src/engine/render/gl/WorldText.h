#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// A UTF-8 label floating in the world, centred on `position`; `height` is its line height in world
// units. A billboard label faces whichever camera draws it; the others lie in the plane of `right`
// and `up`.
struct WorldText {
  std::string text;
  Vec3 position{0, 0, 0};
  float height = 1;
  Color color;
  bool billboard = true;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
};

}  // namespace eng
