#pragma once
#include <optional>
#include <vector>

#include "engine/render/MarkerIndicator.h"

namespace eng {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Text3D;

// What the cameras of one frame see: every enabled mesh, light, particle emitter with live particles
// and 3D text on an active object; and the navigation markers, drawn over the picture of
// `markerCamera` (the navigation system's player camera). `heldShaderTime` is set when the scene
// holds its sea still (StillSea): the moment its moving shaders show instead of the game clock.
struct RenderScene {
  std::vector<const MeshRenderer*> meshes;
  std::vector<const Light*> lights;
  std::vector<const ParticleSystem*> particles;
  std::vector<const Text3D*> texts;
  std::vector<MarkerIndicator> markers;
  const Camera* markerCamera = nullptr;
  std::optional<float> heldShaderTime;
};

}  // namespace eng
