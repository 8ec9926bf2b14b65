#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// A camera that rendered, by its object's name.
struct CameraPass {
  std::string camera;
  float depth = 0;
  std::size_t meshes = 0;
  std::size_t lights = 0;
  std::size_t particles = 0;  // live particles of every emitter
  std::size_t texts = 0;
  std::size_t markers = 0;  // drawn over this camera's picture
};

// A quad drawn after the named camera.
struct QuadDraw {
  std::string camera;
  ScreenQuad quad;
};

using RenderCommand = std::variant<CameraPass, QuadDraw>;

// Draws nothing and keeps what the last frame would have drawn, in order. Made with `countsScene`
// false (a headless run that nobody inspects) its camera passes count nothing, and the scene is not
// gathered for them.
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(bool countsScene = true) : countsScene_(countsScene) {}
  void beginFrame(Vec2 screenSize) override;
  void renderCamera(const Camera& camera, const RenderScene& scene) override;
  void drawScreenQuad(const Camera& camera, const ScreenQuad& quad) override;
  void endFrame() override { ++frames_; }
  bool drawsScene() const override { return countsScene_; }

  const std::vector<RenderCommand>& lastFrame() const { return commands_; }
  std::int64_t framesRendered() const { return frames_; }

 private:
  std::vector<RenderCommand> commands_;
  std::int64_t frames_ = 0;
  bool countsScene_;
};

}  // namespace eng
