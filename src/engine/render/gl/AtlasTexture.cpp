/*
 * Keeps a one-channel texture in step with the glyph atlas: the whole image is uploaded when the
 * sizes differ, otherwise only the changed rectangle.
 */
#include "engine/render/gl/AtlasTexture.h"

#include <vector>

#include "engine/render/gl/GlyphAtlas.h"

namespace eng {

AtlasTexture::AtlasTexture() : texture_(GlObject::texture()) {
  // A single white texel until a font arrives, so plain shapes draw without one.
  const std::uint8_t white = 255;
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void AtlasTexture::update(GlyphAtlas& atlas) {
  auto dirty = atlas.takeDirty();
  // size_ starts at 0, so the first call uploads a non-empty atlas even if nothing is marked as
  // changed.
  if (!dirty && size_ == atlas.size()) return;
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int n = atlas.size();
  if (size_ != n) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, n, n, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels().data());
    size_ = n;
    return;
  }
  // Rows of the rectangle lie n bytes apart in the atlas: with n = 512, one at (8, 2) starts at
  // byte 2 * 512 + 8 = 1032.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, n);
  const std::uint8_t* from = atlas.pixels().data() + dirty->y0 * n + dirty->x0;
  glTexSubImage2D(GL_TEXTURE_2D, 0, dirty->x0, dirty->y0, dirty->x1 - dirty->x0, dirty->y1 - dirty->y0, GL_RED,
                  GL_UNSIGNED_BYTE, from);
  // Unpack settings belong to the context, so a row length left set would skew later uploads
  // elsewhere.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace eng
