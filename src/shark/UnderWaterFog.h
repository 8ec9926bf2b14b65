#pragma once
#include "engine/core/Core.h"
#include "engine/math/Color.h"

// The underwater fog screen effect of a camera: while enabled, the camera's picture is tinted with
// fogColor, as strongly as its alpha says, below the water surface at world `height`. This component
// only holds that state; the renderer reads it through firstActive() and draws it for the Camera on
// the same object.
class UnderWaterFog : public eng::Component {
 public:
  static constexpr const char* kTypeName = "UnderWaterFog";
  static void describe(eng::TypeBuilder<UnderWaterFog>& b);

  eng::Color fogColor{0.05f, 0.32f, 0.42f, 1};
  float height = 90;  // world height of the water surface

  // The fog to draw: the first UnderWaterFog that is enabled on an active object, or none.
  static UnderWaterFog* firstActive(const eng::Engine& engine);
  float strength() const { return fogColor.a; }
};
