#include "engine/render/gl/SkyPass.h"

#include <string>

#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldLook.h"

namespace eng {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

SkyPass::SkyPass()
    : vertexArray_(GlObject::vertexArray()),
      program_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      detailed_("sky", shaders::kSkyVertex, (std::string("#define SKY_DETAIL\n") + shaders::kSkyFragment).c_str()) {}

void SkyPass::draw(const CameraFrame& f, const WorldLook& look, RenderStats& stats) {
  ShaderProgram& p = f.clouds || f.shafts ? detailed_ : program_;
  p.use();
  p.set("uInvViewProj", f.inverseViewProjection);
  p.set("uCameraPos", f.position);
  p.set("uZenith", rgb(look.skyZenith));
  p.set("uHorizon", rgb(look.skyHorizon));
  p.set("uSunDir", f.sunDirection);
  p.set("uSunColor", f.sunColor);
  p.set("uUnder", Vec4(f.underwaterColor, f.belowWater ? 1.0f : 0.0f));
  p.set("uSkyDetail", Vec4(0, 0, f.time, 0));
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
