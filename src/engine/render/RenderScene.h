#pragma once
#include <vector>

namespace eng {

class Light;
class MeshRenderer;

// What the cameras of one frame see: every enabled mesh and light on an active object.
struct RenderScene {
  std::vector<const MeshRenderer*> meshes;
  std::vector<const Light*> lights;
};

}  // namespace eng
