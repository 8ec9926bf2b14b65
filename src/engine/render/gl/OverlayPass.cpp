/*
 * Streams a batch of UI triangles into one vertex buffer and draws it segment by segment with the
 * atlas bound, scissoring the segments that carry a clip. The constructor records the vertex
 * layout once in the vertex array, so draw only refills the buffer. Draw leaves blending and the
 * scissor off and the depth test on for whatever is drawn next.
 */
#include "engine/render/gl/OverlayPass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/UiBatch.h"

namespace eng {

OverlayPass::OverlayPass()
    : vertexArray_(GlObject::vertexArray()),
      vertices_(GlObject::buffer()),
      program_("overlay", shaders::kUiVertex, shaders::kUiFragment) {
  glBindVertexArray(vertexArray_.id());
  // The attribute pointers below remember the buffer bound at the time they are set, so this bind
  // must come first.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  // Normalised bytes: 255 reaches the shader as 1.0.
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, rgba)));
  glBindVertexArray(0);
}

void OverlayPass::draw(const UiBatch& batch, Vec2 screen, GLuint atlasTexture, RenderStats& stats) {
  if (batch.vertices().empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices().size() * sizeof(UiVertex)), batch.vertices().data(),
               GL_STREAM_DRAW);
  program_.use();
  program_.set("uScreen", screen);
  // The sampler takes the number of a texture unit, which must match GL_TEXTURE0 below.
  program_.set("uAtlas", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  glDisable(GL_DEPTH_TEST);
  // Only the switch is turned here; the blend function is whatever is current.
  glEnable(GL_BLEND);
  glBindVertexArray(vertexArray_.id());
  for (const UiSegment& s : batch.segments()) {
    if (s.clip) {
      // GL counts scissor rows from the bottom.
      GLint x = GLint(std::floor(s.clip->x)), y = GLint(std::floor(screen.y - s.clip->y - s.clip->height));
      glEnable(GL_SCISSOR_TEST);
      // On a screen 600 high, a clip at y 100 with height 50 starts at row 600 - 100 - 50 = 450.
      glScissor(x, y, GLsizei(std::ceil(s.clip->width)), GLsizei(std::ceil(s.clip->height)));
    }
    glDrawArrays(GL_TRIANGLES, GLint(s.first), GLsizei(s.count));
    ++stats.drawCalls;
    if (s.clip) glDisable(GL_SCISSOR_TEST);
  }
  stats.overlayVertices += batch.vertices().size();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace eng
