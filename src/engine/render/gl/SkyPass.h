#pragma once
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct CameraFrame;
struct RenderStats;
struct WorldLook;

// The sky gradient with the sun's glow, or the murky water all round a camera below the surface.
// Drawn after the opaque meshes on the far plane, so it only shades the pixels nothing covered. A
// second build adds clouds above and sun shafts below the surface.
class SkyPass {
 public:
  SkyPass();
  void draw(const CameraFrame& frame, const WorldLook& look, RenderStats& stats);

 private:
  GlObject vertexArray_;
  ShaderProgram program_;
  ShaderProgram detailed_;
};

}  // namespace eng
