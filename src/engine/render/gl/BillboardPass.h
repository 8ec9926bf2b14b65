#pragma once
#include <vector>

#include "engine/render/gl/Billboard.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct CameraFrame;
struct RenderStats;

// Particles: every billboard of the frame in one instanced draw, blended, not writing depth.
class BillboardPass {
 public:
  BillboardPass();
  void draw(const std::vector<Billboard>& billboards, const CameraFrame& frame, RenderStats& stats);

 private:
  GlObject vertexArray_;
  GlObject instances_;
  ShaderProgram program_;
};

}  // namespace eng
