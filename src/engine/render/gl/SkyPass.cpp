/*
 * Fills the pixels left uncovered with sky, or with water colour when the camera is below the
 * surface, by drawing one triangle with one of four programs built up front. The camera frame
 * picks the program and supplies the matrices and the light, while the world look supplies the sky
 * colours.
 */
#include "engine/render/gl/SkyPass.h"

#include <string>

#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldLook.h"

namespace eng {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

ShaderProgram build(bool below, bool detailed) {
  std::string body = detailed ? shaders::withDefine("SKY_DETAIL", shaders::kSkyFragment) : shaders::kSkyFragment;
  if (below) body = shaders::withDefine("BELOW_WATER", body.c_str());
  return ShaderProgram("sky", shaders::kSkyVertex, body.c_str());
}
}  // namespace

SkyPass::SkyPass()
    : vertexArray_(GlObject::vertexArray()),
      programs_{build(false, false), build(false, true), build(true, false), build(true, true)} {}

Vec3 SkyPass::behindSea(const CameraFrame& f, const WorldLook& look) {
  return f.belowWater ? f.underwaterColor * 1.25f + 0.02f : rgb(look.skyHorizon) * 0.8f;
}

void SkyPass::draw(const CameraFrame& f, const WorldLook& look, RenderStats& stats) {
  const bool detailed = f.belowWater ? f.shafts : f.clouds;
  // Same order as the constructor's list: below water with shafts gives 1 * 2 + 1 = 3, the last
  // program.
  ShaderProgram& p = programs_[std::size_t(f.belowWater) * 2 + std::size_t(detailed)];
  p.use();
  p.set("uInvViewProj", f.inverseViewProjection);
  p.set("uCameraPos", f.position);
  p.set("uZenith", rgb(look.skyZenith));
  p.set("uHorizon", rgb(look.skyHorizon));
  p.set("uSunDir", f.sunDirection);
  p.set("uSunColor", f.sunColor);
  p.set("uUnder", f.underwaterColor);
  p.set("uSkyDetail", Vec4(0, 0, f.time, 0));
  // On the far plane the sky's depth equals that of a cleared buffer, so GL_LESS would reject it.
  // The depth state is put back after the draw for later passes.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace eng
