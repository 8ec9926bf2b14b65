#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenQuad.h"

namespace eng {

class Camera;

// Where frames are drawn: a graphics device, or a recorder in headless runs. Within one frame the
// render system calls renderCamera for each camera in order, each followed by the quads its
// post-render hooks draw.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(Vec2 screenSize) = 0;
  virtual void renderCamera(const Camera& camera, const RenderScene& scene) = 0;
  virtual void drawScreenQuad(const Camera& camera, const ScreenQuad& quad) = 0;
  virtual void endFrame() = 0;
  // False when the cameras' passes ignore the scene, so the render system need not gather it.
  virtual bool drawsScene() const { return true; }
};

}  // namespace eng
