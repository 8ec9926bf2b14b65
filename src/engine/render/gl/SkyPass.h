#pragma once
#include <array>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct CameraFrame;
struct RenderStats;
struct WorldLook;

// The sky gradient with the sun's glow, or the murky water all round a camera below the surface.
// Drawn after the opaque meshes and the sea on the far plane, so it only shades the pixels nothing
// covered; what shows through the sea is the colour it is cleared to (behindSea). Built
// once for a camera above and once for one below the surface, each plain and with clouds above or
// sun shafts below.
class SkyPass {
 public:
  SkyPass();
  void draw(const CameraFrame& frame, const WorldLook& look, RenderStats& stats);
  // The sky's colour where it lies behind the sea: below the horizon seen from above, overhead seen
  // from below (the surface lets a little of it through there).
  static Vec3 behindSea(const CameraFrame& frame, const WorldLook& look);

 private:
  GlObject vertexArray_;
  std::array<ShaderProgram, 4> programs_;  // [below * 2 + detailed]
};

}  // namespace eng
