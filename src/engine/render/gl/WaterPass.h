#pragma once
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct CameraFrame;
struct RenderStats;
struct WorldLook;

// The sea: a grid centred under the camera, fine near it and coarse towards the horizon, its
// vertices rocked by a few travelling waves; faceted, translucent from above, bright from below.
class WaterPass {
 public:
  WaterPass();
  // `veil` scales the water's opacity: 1 for the open sea, less where a body shows through it.
  void draw(const CameraFrame& frame, const WorldLook& look, RenderStats& stats, float veil = 1);

 private:
  GlObject vertexArray_;
  GlObject vertices_;
  GlObject indices_;
  GLsizei indexCount_ = 0;
  ShaderProgram above_;  // the sea seen from above
  ShaderProgram below_;  // and from below
};

}  // namespace eng
