#pragma once
#include "engine/render/gl/GlObject.h"

namespace eng {

class GlyphAtlas;

// The glyph atlas on the GPU, brought up to date with the pixels that changed.
class AtlasTexture {
 public:
  AtlasTexture();
  // Uploads the atlas's changes (all of it the first time).
  void update(GlyphAtlas& atlas);
  GLuint id() const { return texture_.id(); }

 private:
  GlObject texture_;
  int size_ = 0;
};

}  // namespace eng
