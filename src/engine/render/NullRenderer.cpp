/*
 * Records the frame as a list of commands instead of drawing it. beginFrame empties the list, then
 * camera passes and quads append in call order, so the list stays readable until the next
 * beginFrame.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

void NullRenderer::beginFrame(Vec2) { commands_.clear(); }

void NullRenderer::renderCamera(const Camera& camera, const RenderScene& scene) {
  CameraPass pass;
  pass.camera = camera.gameObject().name();
  pass.depth = camera.depth();
  pass.meshes = scene.meshes.size();
  pass.lights = scene.lights.size();
  for (const ParticleSystem* p : scene.particles) pass.particles += p->particleCount();
  pass.texts = scene.texts.size();
  // Markers belong to one camera; other passes keep the default 0.
  if (scene.markerCamera == &camera) pass.markers = scene.markers.size();
  commands_.push_back(pass);
}

void NullRenderer::drawScreenQuad(const Camera& camera, const ScreenQuad& quad) {
  commands_.push_back(QuadDraw{camera.gameObject().name(), quad});
}

}  // namespace eng
