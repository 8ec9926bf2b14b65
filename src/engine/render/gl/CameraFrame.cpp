/*
 * Copies one camera's frame into the uniforms that world shaders share, under names the shaders
 * must declare alike.
 */
#include "engine/render/gl/CameraFrame.h"

#include "engine/render/gl/ShaderProgram.h"

namespace eng {

void setWorldUniforms(ShaderProgram& p, const CameraFrame& f) {
  p.set("uViewProj", f.viewProjection);
  p.set("uCameraPos", f.position);
  p.set("uSunDir", f.sunDirection);
  p.set("uSunColor", f.sunColor);
  p.set("uAmbSky", f.ambientSky);
  p.set("uAmbGround", f.ambientGround);
  p.set("uFogColor", f.fogColor);
  p.set("uFogRange", f.fogRange);
  p.set("uUnderFog", f.underwaterFog);
  p.set("uUnderDensity", f.underwaterDensity);
  // Sends only the first casterCount spheres, which must not exceed kMaxCasters.
  p.set("uCasters", f.casters.data(), f.casterCount);
  p.set("uCasterCount", f.casterCount);
  // Packed into one vector; w is 1 with water and 0 without.
  p.set("uSeaLight", Vec4(f.caustics, f.time, f.waterHeight, f.water ? 1.0f : 0.0f));
}

}  // namespace eng
