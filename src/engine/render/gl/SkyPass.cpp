#include "engine/render/gl/SkyPass.h"

#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldLook.h"

namespace eng {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

SkyPass::SkyPass() : vertexArray_(GlObject::vertexArray()), program_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {}

void SkyPass::draw(const CameraFrame& f, const WorldLook& look, RenderStats& stats) {
  program_.use();
  program_.set("uInvViewProj", f.inverseViewProjection);
  program_.set("uCameraPos", f.position);
  program_.set("uZenith", rgb(look.skyZenith));
  program_.set("uHorizon", rgb(look.skyHorizon));
  program_.set("uSunDir", f.sunDirection);
  program_.set("uSunColor", f.sunColor);
  program_.set("uUnder", Vec4(f.underwaterColor, f.belowWater ? 1.0f : 0.0f));
  program_.set("uSkyDetail", Vec4(f.clouds ? 1.0f : 0.0f, f.shafts ? 1.0f : 0.0f, f.time, 0));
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
