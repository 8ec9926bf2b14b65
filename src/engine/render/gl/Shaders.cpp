#include "engine/render/gl/Shaders.h"

namespace eng::shaders {

// Sun and sky light, distance fog and the underwater fog effect, shared by everything in the world.
#define WORLD_COMMON                                                                               \
  "uniform vec3 uCameraPos;\n"                                                                     \
  "uniform vec3 uSunDir;\n"                                                                        \
  "uniform vec3 uSunColor;\n"                                                                      \
  "uniform vec3 uAmbSky;\n"                                                                        \
  "uniform vec3 uAmbGround;\n"                                                                     \
  "uniform vec3 uFogColor;\n"                                                                      \
  "uniform vec2 uFogRange;\n"                                                                      \
  "uniform vec4 uUnderFog;\n"                                                                      \
  "uniform float uUnderDensity;\n"                                                                 \
  "vec3 sunAndSky(vec3 n) {\n"                                                                     \
  "  vec3 amb = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);\n"                                      \
  "  return amb + uSunColor * max(dot(n, -uSunDir), 0.0);\n"                                       \
  "}\n"                                                                                            \
  "vec3 applyFog(vec3 col, vec3 world) {\n"                                                        \
  "  float d = distance(world, uCameraPos);\n"                                                     \
  "  float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);\n"       \
  "  col = mix(col, uFogColor, f * f * (3.0 - 2.0 * f));\n"                                        \
  "  float u = uUnderFog.a * (1.0 - exp(-uUnderDensity * d));\n"                                   \
  "  return mix(col, uUnderFog.rgb, clamp(u, 0.0, 1.0));\n"                                        \
  "}\n"

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
flat out vec4 vColor;
void main() {
  vec4 w = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vColor = aColor;
  gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragment = WORLD_COMMON R"(
uniform vec4 uWater;     // height, 1 when the sea is on, 0, 0
uniform vec3 uWaterDeep;
in vec3 vWorld;
flat in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  // One normal per face, from the screen-space slope of the surface: the low-poly facets.
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
  vec3 col = vColor.rgb * sunAndSky(n);
  if (uWater.y > 0.5 && vWorld.y < uWater.x) {
    float k = clamp((uWater.x - vWorld.y) / 22.0, 0.0, 1.0);
    col = mix(col, uWaterDeep * (0.7 + 0.3 * n.y), 0.25 + 0.45 * k);
  }
  oColor = vec4(applyFog(col, vWorld), vColor.a);
}
)";

const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec3 vRay;
void main() {
  // One triangle that covers the screen, on the far plane. Points of the far plane are an affine
  // function of the screen position, so the ray to them can be worked out per corner.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - uCameraPos;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec4 uUnder;   // the water around a camera below the surface (a = 1 there): what the fog fades into
in vec3 vRay;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 dir = normalize(vRay);
  vec3 col;
  if (uUnder.a > 0.5) {
    // The fog's own colour level with the eye and below, brighter towards the light above.
    col = mix(uUnder.rgb, uUnder.rgb * 1.5 + 0.04, pow(clamp(dir.y, 0.0, 1.0), 0.8));
  } else {
    float h = clamp(dir.y, 0.0, 1.0);
    col = mix(uHorizon, uZenith, pow(h, 0.55));
    float s = max(dot(dir, -uSunDir), 0.0);
    col += uSunColor * (pow(s, 900.0) * 1.5 + pow(s, 14.0) * 0.22);
    if (dir.y < 0.0) col = mix(uHorizon, uHorizon * 0.8, clamp(-dir.y * 4.0, 0.0, 1.0));
  }
  oColor = vec4(col, 1.0);
}
)";

const char* const kWaterVertex = R"(
layout(location = 0) in vec2 aGrid;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec2 uCentre;
uniform float uRadius;
uniform float uHeight;
uniform float uTime;
uniform float uWave;
out vec3 vWorld;
float waves(vec2 p, float t) {
  return sin(dot(p, vec2(0.33, 0.21)) + t * 1.3) * 0.55
       + sin(dot(p, vec2(-0.17, 0.39)) + t * 1.7) * 0.30
       + sin(dot(p, vec2(0.52, -0.45)) + t * 2.4) * 0.15;
}
void main() {
  // Fine cells near the camera, coarse ones towards the horizon.
  vec2 g = aGrid * (0.08 + 0.92 * abs(aGrid));
  vec2 xz = uCentre + g * uRadius;
  float fade = 1.0 - smoothstep(70.0, 260.0, distance(xz, uCameraPos.xz));
  vec3 w = vec3(xz.x, uHeight + waves(xz, uTime) * uWave * fade, xz.y);
  vWorld = w;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

const char* const kWaterFragment = WORLD_COMMON R"(
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform vec3 uUnderside;
uniform vec3 uSkyHorizon;
uniform float uOpacity;
uniform float uBelow;
in vec3 vWorld;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (n.y < 0.0) n = -n;
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 col;
  float alpha;
  if (uBelow < 0.5) {
    float lit = max(dot(n, -uSunDir), 0.0);
    col = mix(uDeep, uShallow, clamp(lit * 1.25 - 0.1, 0.0, 1.0));
    float fres = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 4.0);
    col = mix(col, uSkyHorizon, fres * 0.55);
    vec3 r = reflect(-v, n);
    col += uSunColor * pow(max(dot(r, -uSunDir), 0.0), 90.0) * 0.9;
    alpha = mix(uOpacity, 1.0, fres);
  } else {
    col = uUnderside * (0.75 + 0.25 * max(dot(n, -uSunDir), 0.0));
    alpha = 0.94;
  }
  oColor = vec4(applyFog(col, vWorld), alpha);
}
)";

const char* const kBillboardVertex = R"(
layout(location = 0) in vec4 aPosSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vec3 w = aPosSize.xyz + (uRight * c.x + uUp * c.y) * (aPosSize.w * 0.5);
  vCorner = c;
  vColor = aColor;
  vWorld = w;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

const char* const kBillboardFragment = WORLD_COMMON R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
layout(location = 0) out vec4 oColor;
void main() {
  float a = vColor.a * (1.0 - smoothstep(0.5, 1.0, length(vCorner)));
  if (a < 0.01) discard;
  oColor = vec4(applyFog(vColor.rgb, vWorld), a);
}
)";

const char* const kWorldTextVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPos;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kWorldTextFragment = WORLD_COMMON R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
layout(location = 0) out vec4 oColor;
void main() {
  float a = vColor.a * texture(uAtlas, vUv).r;
  if (a < 0.01) discard;
  oColor = vec4(applyFog(vColor.rgb, vWorld), a);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

}  // namespace eng::shaders
