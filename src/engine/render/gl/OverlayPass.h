#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct RenderStats;
class UiBatch;

// Draws overlay triangles in window pixels, blended over the picture without depth: one call per
// clip rectangle.
class OverlayPass {
 public:
  OverlayPass();
  void draw(const UiBatch& batch, Vec2 screen, GLuint atlasTexture, RenderStats& stats);

 private:
  GlObject vertexArray_;
  GlObject vertices_;
  ShaderProgram program_;
};

}  // namespace eng
