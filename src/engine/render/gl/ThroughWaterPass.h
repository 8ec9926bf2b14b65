#pragma once
#include <memory>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/InstanceBatches.h"
#include "engine/render/gl/ScreenBounds.h"

namespace eng {

struct CameraFrame;
class MeshPass;
class ModelLibrary;
struct RenderStats;
class WaterPass;
struct WorldLook;
struct WaterLook;

// Bodies seen through the sea's surface with only a light veil of water (MeshRenderer's
// throughWater: the player's shark). After the opaque meshes are drawn, the pixels where such a body
// is the nearest thing are marked in the stencil buffer, and the sea is drawn over them at a fraction
// of its opacity. Without a stencil buffer they get the sea like everything else. The marks and the
// veiled sea are kept to the bodies' rectangle on screen, so the second sea costs only what it covers.
class ThroughWaterPass {
 public:
  // The share of the sea's opacity left over a marked body.
  static constexpr float kVeil = 0.3f;

  ThroughWaterPass();
  ~ThroughWaterPass();
  ThroughWaterPass(const ThroughWaterPass&) = delete;
  ThroughWaterPass& operator=(const ThroughWaterPass&) = delete;

  // Whether the context has a stencil buffer to mark in.
  bool available() const { return available_; }
  // The camera's bodies drawn through water, batched into `out` (left empty when none or unavailable).
  void collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels, ModelLibrary* models,
               InstanceBatches& out);
  // Marks where those bodies show; false when there is nothing to mark.
  bool mark(const InstanceBatches& bodies, const CameraFrame& frame, const WaterLook& water, RenderStats& stats);
  // The sea: in full over the unmarked pixels, veiled over the marked ones.
  void drawSea(WaterPass& sea, bool marked, const CameraFrame& frame, const WorldLook& look, RenderStats& stats);

 private:
  bool available_ = false;
  std::unique_ptr<MeshPass> marks_;  // its own instance buffer: the frame's see-through meshes keep theirs
  RenderScene bodies_;
  std::vector<Vec4> spheres_;  // the marked bodies' bounds, for their rectangle
  PixelRect marked_;
};

}  // namespace eng
