#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

class UnderWaterFog;

// On the camera: switches the underwater fog, the bubble effect, this object's first child and the
// shark's trails on when the camera goes below the fog's surface height (at that height counts as
// below) and off when it comes up. The fog fades by an interpolation factor that starts at 1 and only
// grows, so in practice it switches in the frame the camera crosses the surface.
class FogControl : public eng::Component {
 public:
  static constexpr const char* kTypeName = "FogControl";
  static void describe(eng::TypeBuilder<FogControl>& b);

  float FadeSpeed = 10;  // divisor of the growth of Rate, and its upper limit
  float Rate = 1;        // interpolation factor of the fades
  eng::Ref<eng::GameObject> bubbleParticle;
  std::vector<eng::Ref<eng::GameObject>> trailArr;  // the shark's two trails
  eng::Ref<UnderWaterFog> fog;                      // this object's, taken on enable
  eng::Ref<eng::Camera> cam;                        // this object's, taken on enable

  void enabled() override;
  void started() override;
  void update() override;

 private:
  // Set-up on enable and again at start; the camera at or above the surface clears the fog's alpha.
  void init();
  void showTrails(bool on);
  void showUnderwaterEffects(bool on);
};
