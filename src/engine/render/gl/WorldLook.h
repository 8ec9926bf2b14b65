#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// The sea surface: a large animated plane at `height` that follows the camera.
struct WaterLook {
  bool enabled = true;
  float height = 90;
  float waveHeight = 0.35f;
  Color shallow{0.13f, 0.64f, 0.66f, 1};
  Color deep{0.03f, 0.31f, 0.45f, 1};
  Color underside{0.52f, 0.82f, 0.86f, 1};  // the surface seen from below
  float opacity = 0.5f;  // looking straight down: clear enough to see the shark below; grazing views are opaque
};

// Everything about the world's picture that is not a component: sky, sun (when the scene has no
// light), ambient light, distance fog and the sea.
struct WorldLook {
  Color skyZenith{0.26f, 0.54f, 0.88f, 1};
  Color skyHorizon{0.80f, 0.91f, 0.96f, 1};
  Vec3 sunDirection{-0.35f, -0.80f, 0.48f};  // the way the light travels
  Color sunColor{1.0f, 0.95f, 0.86f, 1};
  float sunIntensity = 0.80f;
  Color ambientSky{0.52f, 0.60f, 0.70f, 1};
  Color ambientGround{0.36f, 0.33f, 0.28f, 1};
  float fogStart = 160;
  float fogEnd = 850;
  WaterLook water;
};

}  // namespace eng
