#pragma once
#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/WorldText.h"

namespace eng {

struct CameraFrame;
struct RenderStats;
class FontFace;
class GlyphAtlas;
class AtlasTexture;

// Floating labels in the world, facing the camera, from the same glyph atlas as the interface:
// all of a frame's labels in one draw call.
class WorldTextPass {
 public:
  WorldTextPass();
  void draw(const std::vector<WorldText>& texts, const CameraFrame& frame, const FontFace& font, GlyphAtlas& atlas,
            AtlasTexture& atlasTexture, RenderStats& stats);

 private:
  GlObject vertexArray_;
  GlObject vertices_;
  ShaderProgram program_;
};

}  // namespace eng
