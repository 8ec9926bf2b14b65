#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

class Engine;

// Renders every enabled camera on an active object, lowest depth first (equal depths in scene order),
// and right after each one calls postRender() on the enabled components of that camera's object.
// Those hooks draw through drawScreenQuad, which is only valid while they run.
class RenderSystem final : public EngineSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer) : engine_(engine), renderer_(std::move(renderer)) {}

  Renderer& renderer() { return *renderer_; }
  // Sizes that are not positive are ignored.
  void setScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }

  std::vector<Camera*> renderOrder() const;
  // The camera whose post-render hooks are running, or none.
  const Camera* currentCamera() const { return current_; }
  // Covers the current camera's picture (or a part of it, in viewport fractions) with a colour.
  void drawScreenQuad(const Color& color, Vec2 min = {0, 0}, Vec2 max = {1, 1});

  void render() override;

 private:
  RenderScene gatherScene() const;
  void runPostRender(Camera& camera);

  Engine& engine_;
  std::unique_ptr<Renderer> renderer_;
  Vec2 screen_{1280, 720};
  Camera* current_ = nullptr;
  bool warnedOutsideHook_ = false;
};

}  // namespace eng
