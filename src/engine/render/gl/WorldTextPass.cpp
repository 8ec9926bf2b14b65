/*
 * Turns a frame's world labels into one list of coloured, textured triangles and draws them
 * together. Each label is laid out in pixels at a fixed glyph size, then scaled and placed on two
 * world axes, on the CPU. Layout comes before the atlas texture update because it can add glyphs,
 * and the update comes before the draw that samples them.
 */
#include "engine/render/gl/WorldTextPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/gl/AtlasTexture.h"
#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/FontFace.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextLayout.h"

namespace eng {

namespace {

constexpr float kGlyphPixels = 64;  // rasterised large: labels are often seen close up

struct Vertex {
  Vec3 position;
  Vec2 uv;
  std::uint8_t rgba[4];
};

std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WorldTextPass::WorldTextPass()
    : vertexArray_(GlObject::vertexArray()),
      vertices_(GlObject::buffer()),
      program_("world text", shaders::kWorldTextVertex, shaders::kWorldTextFragment) {
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glEnableVertexAttribArray(0);
  // Each attribute pointer captures the buffer bound at that moment, so the vertex buffer is bound
  // first and draw need not repeat this setup.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised, so the shader receives the colour bytes as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
}

void WorldTextPass::draw(const std::vector<WorldText>& texts, const CameraFrame& f, const FontFace& font,
                         GlyphAtlas& atlas, AtlasTexture& atlasTexture, RenderStats& stats) {
  std::vector<Vertex> v;
  float lineHeight = font.lineMetrics(kGlyphPixels).lineHeight;
  for (const WorldText& t : texts) {
    if (t.text.empty() || t.height <= 0) continue;
    TextBlock block = layoutText(t.text, kGlyphPixels, {0, 0, 0, 0}, TextAlignment::Center, false, font, atlas);
    // World units per layout pixel: with a line height of 80 pixels, a label 2 units high gets
    // 0.025.
    float s = t.height / lineHeight;
    std::uint8_t c[4] = {byte(t.color.r), byte(t.color.g), byte(t.color.b), byte(t.color.a)};
    Vec3 right = t.billboard ? f.right : t.right, up = t.billboard ? f.up : t.up;
    // Layout y runs down while the up axis points up, hence the subtraction.
    auto at = [&](Vec2 p) { return t.position + right * (p.x * s) - up * (p.y * s); };
    for (const GlyphQuad& g : block.glyphs) {
      Vertex a{at(g.min), g.uvMin, {c[0], c[1], c[2], c[3]}};
      Vertex b{at({g.max.x, g.min.y}), {g.uvMax.x, g.uvMin.y}, {c[0], c[1], c[2], c[3]}};
      Vertex d{at(g.max), g.uvMax, {c[0], c[1], c[2], c[3]}};
      Vertex e{at({g.min.x, g.max.y}), {g.uvMin.x, g.uvMax.y}, {c[0], c[1], c[2], c[3]}};
      // Two triangles share the diagonal from a to d, the quad's min and max corners.
      v.insert(v.end(), {a, b, d, a, d, e});
    }
  }
  if (v.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(Vertex)), v.data(), GL_STREAM_DRAW);
  program_.use();
  setWorldUniforms(program_, f);
  program_.set("uAtlas", 0);
  glActiveTexture(GL_TEXTURE0);
  atlasTexture.update(atlas);  // the labels may have added glyphs
  glBindTexture(GL_TEXTURE_2D, atlasTexture.id());
  glEnable(GL_BLEND);
  // Depth writes are off so the transparent parts of a glyph quad do not hide what is drawn behind
  // it later. They must be turned back on afterwards, since the mask also governs depth clears.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_.id());
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(v.size()));
  ++stats.drawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace eng
