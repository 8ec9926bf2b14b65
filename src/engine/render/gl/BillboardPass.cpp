/*
 * Draws the frame's particles with one instanced call. The constructor records the instance layout
 * in a vertex array; draw() then packs the billboards into that layout, refills the buffer, sets
 * the camera's uniforms and draws a four-vertex strip per billboard.
 */
#include "engine/render/gl/BillboardPass.h"

#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"

namespace eng {

namespace {
// The attribute pointers below mirror this layout: with four-byte floats the fields start at 0, 16
// and 32 and the stride is 40. A change here needs the same change there.
struct Instance {
  Vec4 positionSize;
  Vec4 color;
  Vec2 look;
};
}  // namespace

BillboardPass::BillboardPass()
    : vertexArray_(GlObject::vertexArray()),
      instances_(GlObject::buffer()),
      program_("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment) {
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
  // Divisor 1 advances the attribute once per billboard instead of once per vertex.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(sizeof(Vec4)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(2 * sizeof(Vec4)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

void BillboardPass::draw(const std::vector<Billboard>& billboards, const CameraFrame& f, RenderStats& stats) {
  if (billboards.empty()) return;
  std::vector<Instance> data;
  data.reserve(billboards.size());
  for (const Billboard& b : billboards)
    data.push_back(
        {Vec4(b.position, b.size), Vec4(b.color.r, b.color.g, b.color.b, b.color.a), Vec2(b.sprite, b.variant)});
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(Instance)), data.data(), GL_STREAM_DRAW);
  program_.use();
  setWorldUniforms(program_, f);
  program_.set("uRight", f.right);
  program_.set("uUp", f.up);
  glEnable(GL_BLEND);
  // Without depth writes, one translucent particle cannot hide another drawn after it. The mask is
  // restored below because it also governs later passes and depth clears.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_.id());
  // No attribute varies within an instance, so the shader can tell the four corners apart only by
  // vertex number.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(data.size()));
  ++stats.drawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace eng
