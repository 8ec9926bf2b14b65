/*
 * Runs a frame: the scene is gathered once, then the enabled cameras draw it in depth order, each
 * followed by the postRender hooks of its own object's components. While those hooks run, current_
 * points to their camera, and drawScreenQuad uses it to know whose picture to cover. Outside the
 * hooks it is null and quads are refused.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StillSea.h"
#include "engine/render/Text3D.h"

namespace eng {

namespace {

template <class T>
std::vector<const T*> enabledOnActive(const Engine& engine) {
  std::vector<const T*> out;
  for (T* c : engine.findAll<T>())
    if (c->isEnabled()) out.push_back(c);
  return out;
}

}  // namespace

void RenderSystem::setScreenSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

std::vector<Camera*> RenderSystem::renderOrder() const {
  std::vector<Camera*> cameras = engine_.findAll<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !c->isEnabled(); });
  // Stable, so equal depths keep the order findAll gave: depths 1, 0, 1 draw as second, first,
  // third.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

RenderScene RenderSystem::gatherScene() const {
  RenderScene scene;
  scene.meshes = enabledOnActive<MeshRenderer>(engine_);
  scene.lights = enabledOnActive<Light>(engine_);
  scene.particles = enabledOnActive<ParticleSystem>(engine_);
  std::erase_if(scene.particles, [](const ParticleSystem* p) { return p->particleCount() == 0; });
  scene.texts = enabledOnActive<Text3D>(engine_);
  // With several enabled, the first one found sets the time; with none, heldShaderTime stays
  // empty.
  if (auto still = enabledOnActive<StillSea>(engine_); !still.empty())
    scene.heldShaderTime = still.front()->shownTime();
  if (const NavigationMarkers* nav = engine_.system<NavigationMarkers>()) {
    scene.markers = nav->indicators(screen_);
    if (!scene.markers.empty()) scene.markerCamera = nav->playerCamera();
  }
  return scene;
}

void RenderSystem::render() {
  renderer_->beginFrame(screen_);
  const RenderScene scene = renderer_->drawsScene() ? gatherScene() : RenderScene{};
  // Held as Refs because hooks run between cameras: each one is looked up again just before its
  // turn, and a null is skipped.
  std::vector<Ref<Camera>> order;
  for (Camera* c : renderOrder()) order.emplace_back(c);
  for (const auto& ref : order) {
    Camera* camera = ref.get();
    // An earlier camera's hooks may have switched this one off.
    if (!camera || !camera->isActiveAndEnabled()) continue;
    renderer_->renderCamera(*camera, scene);
    runPostRender(*camera);
  }
  renderer_->endFrame();
}

void RenderSystem::runPostRender(Camera& camera) {
  // The hooks are listed before the first one runs, so a postRender that changes the object's
  // components does not disturb the loop.
  std::vector<Ref<Component>> hooks;
  for (const auto& c : camera.gameObject().components()) hooks.emplace_back(c.get());
  current_ = &camera;
  for (const auto& ref : hooks)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->postRender();
  current_ = nullptr;
}

void RenderSystem::drawScreenQuad(const Color& color, Vec2 min, Vec2 max) {
  if (!current_) {
    // Logged once per render system, since a misplaced call would likely repeat every frame.
    if (!warnedOutsideHook_) engine_.log().error("drawScreenQuad is only valid in a camera's postRender; ignored");
    warnedOutsideHook_ = true;
    return;
  }
  renderer_->drawScreenQuad(*current_, {color, min, max});
}

}  // namespace eng
