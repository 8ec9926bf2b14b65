#include "engine/render/NullRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

void NullRenderer::beginFrame(Vec2) { commands_.clear(); }

void NullRenderer::renderCamera(const Camera& camera, const RenderScene& scene) {
  commands_.push_back(CameraPass{camera.gameObject().name(), camera.depth(), scene.meshes.size(), scene.lights.size()});
}

void NullRenderer::drawScreenQuad(const Camera& camera, const ScreenQuad& quad) {
  commands_.push_back(QuadDraw{camera.gameObject().name(), quad});
}

}  // namespace eng
