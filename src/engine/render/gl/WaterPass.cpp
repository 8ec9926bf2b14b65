/*
 * Draws the sea as one indexed grid that is uploaded once and never changes. The constructor
 * builds flat points from -1 to 1 on both axes, and each draw passes the centre, radius, height,
 * time and wave size as uniforms, leaving placement and motion to the vertex shader. Two programs
 * share the grid and differ in one shader define; the camera's side of the surface picks between
 * them.
 */
#include "engine/render/gl/WaterPass.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldLook.h"

namespace eng {

namespace {

// Indices are 16-bit: 97 x 97 = 9409 vertices fit, and more than 255 cells per side would overflow
// them.
constexpr int kCells = 96;  // per side
// The innermost cell's size for a grid of this radius (the vertex shader's spacing at the centre).
float innerCell(float radius) { return 0.08f * radius * 2.0f / float(kCells); }
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

WaterPass::WaterPass()
    : vertexArray_(GlObject::vertexArray()),
      vertices_(GlObject::buffer()),
      indices_(GlObject::buffer()),
      above_("water", shaders::kWaterVertex, shaders::kWaterFragment),
      below_("water", shaders::kWaterVertex, shaders::withDefine("BELOW_WATER", shaders::kWaterFragment).c_str()) {
  std::vector<Vec2> grid;
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) grid.push_back(Vec2(i, j) / float(kCells) * 2.0f - 1.0f);
  std::vector<std::uint16_t> idx;
  auto at = [](int i, int j) { return std::uint16_t(j * (kCells + 1) + i); };
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      // Alternate the diagonal so the facets do not all lean one way.
      if ((i + j) % 2)
        idx.insert(idx.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
      else
        idx.insert(idx.end(), {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  indexCount_ = GLsizei(idx.size());
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(grid.size() * sizeof(Vec2)), grid.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  // The vertex array records the index buffer binding, so this must happen while it is bound, and
  // it is unbound before anything else can replace that binding.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(std::uint16_t)), idx.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void WaterPass::draw(const CameraFrame& f, const WorldLook& look, RenderStats& stats, float veil) {
  const WaterLook& w = look.water;
  // Stays a little inside the far plane, with a floor of 50 units. A far clip of 1000 gives radius
  // 950 and an inner cell of 0.08 * 950 * 2 / 96, about 1.58.
  float radius = std::max(f.farClip * 0.95f, 50.0f);
  float step = innerCell(radius);
  // Snapped to whole inner cells, so the facets near the camera do not swim as it moves.
  Vec2 centre{std::floor(f.position.x / step) * step, std::floor(f.position.z / step) * step};
  ShaderProgram& program = f.belowWater ? below_ : above_;
  program.use();
  setWorldUniforms(program, f);
  program.set("uCentre", centre);
  program.set("uRadius", radius);
  program.set("uHeight", w.height);
  program.set("uTime", f.time);
  program.set("uWave", w.waveHeight);
  program.set("uShallow", rgb(w.shallow));
  program.set("uDeep", rgb(w.deep));
  program.set("uUnderside", rgb(w.underside));
  program.set("uSkyHorizon", rgb(look.skyHorizon));
  program.set("uOpacity", w.opacity);
  program.set("uVeil", veil);
  // Blending is on just for this draw. The blend function and depth state are not set here, so the
  // caller's apply.
  glEnable(GL_BLEND);
  glBindVertexArray(vertexArray_.id());
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
  ++stats.drawCalls;
  stats.triangles += std::size_t(indexCount_ / 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace eng
