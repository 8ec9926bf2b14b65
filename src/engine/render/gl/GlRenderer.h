#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MarkerIndicator.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Billboard.h"
#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/FrameSignature.h"
#include "engine/render/gl/InstanceBatches.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/ScreenEffects.h"
#include "engine/render/gl/UiBatch.h"
#include "engine/render/gl/WorldLook.h"
#include "engine/render/gl/WorldText.h"

namespace eng {

class AtlasTexture;
class BillboardPass;
class Engine;
class FontFace;
class GlyphAtlas;
class MarkerPainter;
class MeshPass;
class OverlayPass;
class SkyPass;
class ThroughWaterPass;
class UiPainter;
class WaterPass;
class WorldTextPass;

// The OpenGL 3.3 core / GL ES 3.0 renderer. Each camera's view is culled and batched when the
// camera renders, and drawn when the frame ends, so a camera that a later one paints over completely
// (a cut-scene camera taking over, say) costs nothing. Every camera draws the frame's meshes, sky,
// sea, particles and 3D texts; the navigation markers go over the player camera's picture; over all
// cameras go the user interface of the engine's UiSystem and then the engine's overlay layers. Needs its GL
// context current on this thread for its whole life.
class GlRenderer final : public Renderer {
 public:
  // Throws std::runtime_error when a shader does not build. A missing font is logged; text is then
  // not drawn.
  GlRenderer(Engine& engine, const std::filesystem::path& fontFile);
  ~GlRenderer() override;

  void beginFrame(Vec2 screenSize) override;
  void renderCamera(const Camera& camera, const RenderScene& scene) override;
  void drawScreenQuad(const Camera& camera, const ScreenQuad& quad) override;
  void endFrame() override;

  WorldLook& look() { return look_; }
  // The underwater fog and any later screen effects; the game's effect components set these.
  ScreenEffects& effects() { return effects_; }
  // Runs as each frame's drawing begins, after all of the frame's updates: where the game's effect
  // components hand their state (underwater fog, sea height) to the renderer.
  using FrameHook = std::function<void(GlRenderer&)>;
  void setFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }

  void setQuality(Quality quality) { quality_ = settingsFor(quality); }
  const QualitySettings& quality() const { return quality_; }

  // A frame that would look exactly like the last one drawn is not drawn again (nothing in it moved
  // and no time-driven shader shows); the picture of the last drawn frame is still on screen.
  bool drewLastFrame() const { return drewLast_; }
  // The next frame is drawn whatever it holds: the window's picture was lost, or a capture needs it.
  void redrawNextFrame() { gate_.invalidate(); }

  const RenderStats& lastFrameStats() const { return stats_; }
  Vec2 frameSize() const { return screen_; }
  bool hasFont() const { return font_ != nullptr; }
  // The GL device and version, as the driver names them.
  std::string deviceName() const;
  // The GL error codes raised since the last call, oldest first; empty when all went well.
  std::vector<unsigned> takeErrors();

 private:
  struct Step {
    bool camera = true;
    std::size_t index = 0;
  };
  struct CameraJob {
    CameraFrame frame;
    InstanceBatches batches;
    InstanceBatches throughWater;          // the bodies among `batches` that show through the sea
    std::vector<MarkerIndicator> markers;  // drawn over this camera's picture
  };

  CameraFrame frameFor(const Camera& camera, const RenderScene& scene) const;
  // Particles and 3D texts are the same for every camera of a frame: taken once.
  void gatherEffects(const RenderScene& scene);
  // The nearest solid things in the camera's view, as the spheres whose soft shadows the sun casts.
  void pickShadowCasters(CameraJob& job) const;
  void addParticleMeshes(const RenderScene& scene, InstanceBatches& batches) const;
  void drawCamera(CameraJob& job);
  void drawQuad(const ScreenQuad& quad);
  void drawOverlay();
  // What the frame would draw, hashed; the overlay batch must already be painted.
  std::uint64_t signature() const;
  bool timeShows(const CameraJob& job) const;

  Engine& engine_;
  WorldLook look_;
  ScreenEffects effects_;
  QualitySettings quality_ = settingsFor(Quality::Low);
  std::unique_ptr<FontFace> font_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<AtlasTexture> atlasTexture_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<SkyPass> sky_;
  std::unique_ptr<WaterPass> water_;
  std::unique_ptr<ThroughWaterPass> throughWater_;
  std::unique_ptr<BillboardPass> billboardPass_;
  std::unique_ptr<WorldTextPass> worldTextPass_;
  std::unique_ptr<OverlayPass> overlay_;
  std::unique_ptr<UiPainter> uiPainter_;
  std::unique_ptr<MarkerPainter> markerPainter_;
  Vec2 screen_{1280, 720};
  std::vector<CameraJob> jobs_;  // reused from frame to frame
  std::size_t jobCount_ = 0;
  std::vector<ScreenQuad> quads_;
  std::vector<Step> steps_;
  std::vector<Billboard> billboards_;
  std::vector<WorldText> worldTexts_;
  bool effectsGathered_ = false;
  UiBatch batch_;
  RenderStats stats_;
  FrameHook frameHook_;
  RenderStats building_;
  RedrawGate gate_;
  bool drewLast_ = true;
};

}  // namespace eng
