/*
 * GLSL bodies for the meshes, sky, sea, billboards, world text and UI, joined from macros of
 * shared text. In the world's shaders a vertex body passes on the world position, and the fragment
 * body works out a colour and sends it through applyFog near the end. The two bodies of a pair
 * must agree on the names and types they hand over, and the layout numbers must match the
 * attribute pointers set on the C++ side. Bodies carry no version line, and withDefine builds
 * their variants.
 */
#include "engine/render/gl/Shaders.h"

namespace eng::shaders {

// Screen-space noise in [0, 1) for dithering gradients: two multiplies and fractions, where a sine
// hash costs software GL a long polynomial per pixel.
#define DITHER_NOISE                                                                          \
  "float ditherNoise() {\n"                                                                   \
  "  return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));\n" \
  "}\n"

// Sun and sky light, distance fog, the underwater fog effect and a dither against banding, shared by
// the world's shaders; with SEA_LIGHT defined also the soft shadows of nearby casters and caustics on
// what lies under the sea. Features are chosen when a program is built, not by branches: software GL
// pays for both sides of a branch.
#define WORLD_COMMON                                                                        \
  DITHER_NOISE                                                                              \
  "uniform vec3 uCameraPos;\n"                                                              \
  "uniform vec3 uSunDir;\n"                                                                 \
  "uniform vec3 uSunColor;\n"                                                               \
  "uniform vec3 uAmbSky;\n"                                                                 \
  "uniform vec3 uAmbGround;\n"                                                              \
  "uniform vec3 uFogColor;\n"                                                               \
  "uniform vec2 uFogRange;\n"                                                               \
  "uniform vec4 uUnderFog;\n"                                                               \
  "uniform float uUnderDensity;\n"                                                          \
  "uniform vec4 uCasters[12];\n"                                                            \
  "uniform int uCasterCount;\n"                                                             \
  "uniform vec4 uSeaLight;\n"                                                               \
  "float shadowAt(vec3 p) {\n"                                                              \
  "  float s = 0.0;\n"                                                                      \
  "  for (int i = 0; i < uCasterCount; ++i) {\n"                                            \
  "    vec3 d = p - uCasters[i].xyz;\n"                                                     \
  "    float t = dot(d, uSunDir);\n"                                                        \
  "    if (t <= uCasters[i].w) continue;\n"                                                 \
  "    float soft = uCasters[i].w * (1.0 + t * 0.06);\n"                                    \
  "    float off = length(d - uSunDir * t);\n"                                              \
  "    s = max(s, (1.0 - smoothstep(soft * 0.3, soft, off)) * exp(-t * 0.04));\n"           \
  "  }\n"                                                                                   \
  "  return s;\n"                                                                           \
  "}\n"                                                                                     \
  "float caustics(vec3 p) {\n"                                                              \
  "  vec2 q = p.xz * 0.45;\n"                                                               \
  "  float t = uSeaLight.y;\n"                                                              \
  "  float a = sin(q.x * 2.1 + t * 1.3 + sin(q.y * 1.7 + t));\n"                            \
  "  float b = sin(q.y * 2.3 - t * 1.1 + sin(q.x * 1.9 - t * 0.7));\n"                      \
  "  float c = 1.0 - clamp(abs(a + b) * 0.5, 0.0, 1.0);\n"                                  \
  "  float c2 = c * c;\n"                                                                   \
  "  return c2 * c2 * c;\n"                                                                 \
  "}\n"                                                                                     \
  "vec3 litSurface(vec3 albedo, vec3 n, vec3 p) {\n"                                        \
  "  vec3 amb = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);\n"                               \
  "  float sun = max(dot(n, -uSunDir), 0.0);\n"                                             \
  "#ifdef SEA_LIGHT\n"                                                                      \
  "  float lit = 1.0 - 0.75 * shadowAt(p);\n"                                               \
  "  vec3 col = albedo * (amb + uSunColor * sun * lit);\n"                                  \
  "  float under = step(p.y, uSeaLight.z) * uSeaLight.w;\n"                                 \
  "  float k = under * max(n.y, 0.0) * exp(-max(uSeaLight.z - p.y, 0.0) * 0.035) * lit;\n"  \
  "  return col + albedo * uSunColor * caustics(p) * k * 0.9;\n"                            \
  "#else\n"                                                                                 \
  "  return albedo * (amb + uSunColor * sun);\n"                                            \
  "#endif\n"                                                                                \
  "}\n"                                                                                     \
  "vec3 dither(vec3 col) {\n"                                                               \
  "  return col + (ditherNoise() - 0.5) / 255.0;\n"                                         \
  "}\n"                                                                                     \
  "vec3 applyFog(vec3 col, vec3 world) {\n"                                                 \
  "  float d = distance(world, uCameraPos);\n"                                              \
  "  float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);\n" \
  "  col = mix(col, uFogColor, f * f * (3.0 - 2.0 * f));\n"                                 \
  "  float u = uUnderFog.a * (1.0 - exp(-uUnderDensity * d));\n"                            \
  "  return mix(col, uUnderFog.rgb, clamp(u, 0.0, 1.0));\n"                                 \
  "}\n"

// A corner of a shape and its instance: world matrix (four columns) and colour.
#define INSTANCE_INPUTS                     \
  "layout(location = 0) in vec3 aPos;\n"    \
  "layout(location = 1) in vec4 aModel0;\n" \
  "layout(location = 2) in vec4 aModel1;\n" \
  "layout(location = 3) in vec4 aModel2;\n" \
  "layout(location = 4) in vec4 aModel3;\n" \
  "layout(location = 5) in vec4 aColor;\n"

// The world matrix comes as four column attributes because one attribute holds at most a vec4.
// vWorld is taken without dividing by w, so the matrix must be affine, with 0, 0, 0, 1 as its last
// row. The colour is flat since it is the same at each corner of an instance. Lighting, fog and
// the face normal are all worked out from vWorld in the fragment body.
const char* const kMeshVertex = INSTANCE_INPUTS R"(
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

// The sign of the derivative normal depends on how the face lies on screen, so it is turned to the
// camera before litSurface uses it. There, ambient light goes from ground (n.y = -1) to sky (n.y =
// 1), and uSunDir is the way the light travels, hence the minus. The sea tint comes after lighting
// and before fog: 11 units down k is 0.5 and the weight 0.25 + 0.225 = 0.475, and from 22 units
// down it stays at 0.70.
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
  vec3 col = litSurface(vColor.rgb, n, vWorld);
  if (uWater.y > 0.5 && vWorld.y < uWater.x) {
    float k = clamp((uWater.x - vWorld.y) / 22.0, 0.0, 1.0);
    col = mix(col, uWaterDeep * (0.7 + 0.3 * n.y), 0.25 + 0.45 * k);
  }
  oColor = vec4(applyFog(col, vWorld), vColor.a);
}
)";

// The normal and paint take locations 6 and 7, after the instance inputs at 0 to 5. The normal is
// turned by the upper 3 x 3 of the matrix, which keeps it square to the surface under rotation and
// a scale equal on all axes; its length does not matter, as the fragment body normalises it. Paint
// varies from corner to corner, so unlike in the plain mesh shader the colour is interpolated.
// Alpha comes from the instance alone.
const char* const kModelVertex = INSTANCE_INPUTS R"(
layout(location = 6) in vec3 aNormal;
layout(location = 7) in vec3 aPaint;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 w = model * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(model) * aNormal;
  vColor = vec4(aColor.rgb * aPaint, aColor.a);
  gl_Position = uViewProj * w;
}
)";

// Sheen ends as the 32nd times the 8th power of n.h, so ^40: 0.95 gives about 0.13. Sheen and rim
// are added before the sea tint, which therefore covers them too. With SEA_LIGHT, shadowAt
// measures t along the light from each caster, so uSunDir must have length 1 and uCasterCount must
// not pass 12. For a caster with w = 2 and t = 10 the shadow is full within 0.96 of the axis, gone
// at 3.2, and scaled by exp(-0.4), about 0.67. The strongest caster counts, not the sum, so
// overlaps do not darken twice.
const char* const kModelFragment = WORLD_COMMON R"(
uniform vec4 uWater;     // height, 1 when the sea is on, 0, 0
uniform vec3 uWaterDeep;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 col = litSurface(vColor.rgb, n, vWorld);
  // A soft sheen on wet skin, and a rim that keeps the silhouette readable against the sea.
  vec3 h = normalize(v - uSunDir);
  // Whole powers as products: software GL turns pow() into a logarithm and an exponential.
  float sheen = max(dot(n, h), 0.0);
  sheen *= sheen;  // ^2
  sheen *= sheen;  // ^4
  float sheen8 = sheen * sheen;
  sheen = sheen8 * sheen8;  // ^16
  sheen *= sheen;  // ^32
  col += uSunColor * sheen * sheen8 * 0.18;
  float rim = 1.0 - max(dot(n, v), 0.0);
  col += uAmbSky * rim * rim * rim * 0.18;
  if (uWater.y > 0.5 && vWorld.y < uWater.x) {
    float k = clamp((uWater.x - vWorld.y) / 22.0, 0.0, 1.0);
    col = mix(col, uWaterDeep * (0.7 + 0.3 * n.y), 0.15 + 0.4 * k);
  }
  oColor = vec4(applyFog(col, vWorld), vColor.a);
}
)";

// Needs no vertex buffer, just a draw of three vertices: ids 0, 1 and 2 give the corners (-1, -1),
// (3, -1) and (-1, 3), and that triangle holds the whole screen square. With z equal to w the
// depth is exactly 1, so a depth test against a buffer cleared to 1 must accept equal values for
// the sky to show. The ray is left unnormalised here, because only then does it interpolate
// correctly between the corners.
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

// BELOW_WATER swaps the whole sky for water colour. Otherwise the glow is ^14, and squaring it
// once and then five times more gives 28 * 32 = 896 for the disc. Clouds lie on a flat sheet
// overhead: dividing by dir.y + 0.08 keeps the position finite at the horizon, and the smoothstep
// fades them out there. The line for dir.y below 0 replaces col, so sun and clouds end at the
// horizon; the darkening is complete at dir.y = -0.25. The dither of up to half a 1/255 step comes
// last, just before the colour is stored.
const char* const kSkyFragment = DITHER_NOISE R"(
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uUnder;   // the water around a camera below the surface: what the fog fades into
uniform vec4 uSkyDetail;  // z: time (clouds and shafts are there when SKY_DETAIL is defined)
in vec3 vRay;
float cloud(vec2 p) {
  float c = sin(p.x * 1.3 + sin(p.y * 0.7)) * sin(p.y * 1.1 + sin(p.x * 0.9 + 1.7));
  c += 0.5 * sin(p.x * 2.9 - p.y * 2.1 + 0.3) * sin(p.y * 3.3 + p.x * 0.4);
  return smoothstep(0.25, 0.9, c);
}
layout(location = 0) out vec4 oColor;
void main() {
  vec3 dir = normalize(vRay);
  vec3 col;
#ifdef BELOW_WATER
  // The fog's own colour level with the eye and below, brighter towards the light above.
  col = mix(uUnder, uUnder * 1.5 + 0.04, pow(clamp(dir.y, 0.0, 1.0), 0.8));
#ifdef SKY_DETAIL
  // Shafts of sunlight slanting down through the water, swaying slowly.
  float toward = max(dot(dir, -uSunDir), 0.0);
  float rays = sin(dir.x * 38.0 + dir.z * 21.0 + uSkyDetail.z * 0.6) * sin(dir.x * 17.0 - dir.z * 29.0 - uSkyDetail.z * 0.4);
  col += uSunColor * 0.16 * pow(toward, 3.0) * smoothstep(0.2, 1.0, rays * 0.5 + 0.5) * clamp(dir.y + 0.3, 0.0, 1.0);
#endif
#else
  float h = clamp(dir.y, 0.0, 1.0);
  col = mix(uHorizon, uZenith, pow(h, 0.55));
  float s = max(dot(dir, -uSunDir), 0.0);
  // The sun's disc (about ^900) and glow (^14) as products: software GL turns pow() into a logarithm
  // and an exponential.
  float s2 = s * s;
  float s4 = s2 * s2;
  float glow = s4 * s4 * s4 * s2;
  float disc = glow * glow;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;  // ^896
  col += uSunColor * (disc * 1.5 + glow * 0.22);
#ifdef SKY_DETAIL
  vec2 p = dir.xz / (max(dir.y, 0.0) + 0.08) * 1.6 + vec2(uSkyDetail.z * 0.01, 0.0);
  float c = cloud(p) * smoothstep(0.02, 0.25, dir.y);
  col = mix(col, vec3(1.0) * (0.9 + 0.1 * s), c * 0.75);
#endif
  if (dir.y < 0.0) col = mix(uHorizon, uHorizon * 0.8, clamp(-dir.y * 4.0, 0.0, 1.0));
#endif
  oColor = vec4(col + (ditherNoise() - 0.5) / 255.0, 1.0);
}
)";

// The warp keeps the sign and the ends of the grid but draws the middle in: 0.5 becomes 0.5 *
// (0.08 + 0.46) = 0.27, while 1 stays 1. Waves are computed from world x and z, not from the grid,
// so they stay in place when uCentre moves. Their three weights add up to 1, which keeps the
// surface within uWave of uHeight. Between 70 and 260 units from the camera they fade to flat,
// where the cells are too coarse to carry them.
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

// The facet normal is turned upwards for both variants. Above water, fres is 1 - n.v to the fourth
// power: nothing looking straight down, and 1 at a grazing angle, where the sky colour reaches its
// 0.55 share and the sea turns opaque. The sun's glitter multiplies powers 64, 16, 8 and 2 into
// 90. Opacity is uOpacity up to 25 units away and 1 from 160 on. uVeil scales the final alpha in
// both variants. litSurface is not called, so the sea itself takes no shadows or caustics.
const char* const kWaterFragment = WORLD_COMMON R"(
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform vec3 uUnderside;
uniform vec3 uSkyHorizon;
uniform float uOpacity;
uniform float uVeil;
in vec3 vWorld;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (n.y < 0.0) n = -n;
#ifdef BELOW_WATER
  vec3 col = uUnderside * (0.75 + 0.25 * max(dot(n, -uSunDir), 0.0));
  float alpha = 0.94;
#else
  vec3 v = normalize(uCameraPos - vWorld);
  float lit = max(dot(n, -uSunDir), 0.0);
  vec3 col = mix(uDeep, uShallow, clamp(lit * 1.25 - 0.1, 0.0, 1.0));
  // Whole powers as products: software GL turns pow() into a logarithm and an exponential.
  float fres = 1.0 - clamp(dot(n, v), 0.0, 1.0);
  fres *= fres;
  fres *= fres;
  col = mix(col, uSkyHorizon, fres * 0.55);
  vec3 r = reflect(-v, n);
  float g2 = max(dot(r, -uSunDir), 0.0);
  g2 *= g2;
  float g8 = g2 * g2;
  g8 *= g8;
  float g16 = g8 * g8;
  float g64 = g16 * g16;
  g64 *= g64;
  col += uSunColor * (g64 * g16 * g8 * g2) * 0.9;  // ^90
  // Clear water near the camera, a solid sea towards the horizon.
  float far = smoothstep(25.0, 160.0, distance(vWorld, uCameraPos));
  float alpha = mix(mix(uOpacity, 1.0, far), 1.0, fres);
#endif
  oColor = vec4(dither(applyFog(col, vWorld)), alpha * uVeil);
}
)";

// Ids 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1), the order of a triangle
// strip, so the attributes must advance per instance and not per vertex. Size is the full width,
// hence the half. vLook is flat because the fragment body picks the sprite by comparing it with
// 0.5, 1.5 and 2.5. That body multiplies the angle by whole numbers (3, 5, 4, 9) so that lumps and
// gaps join up where atan jumps from pi to -pi.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec4 aPosSize;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aLook;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
flat out vec2 vLook;
void main() {
  vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vec3 w = aPosSize.xyz + (uRight * c.x + uUp * c.y) * (aPosSize.w * 0.5);
  vCorner = c;
  vColor = aColor;
  vWorld = w;
  vLook = aLook;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Sprites: 0 a soft dot, 1 a bubble (rim and glint), 2 a lumpy cloud darker at its core, 3 a broken
// ring of foam. vLook.y turns each particle's lumps and gaps to a place of its own.
const char* const kBillboardFragment = WORLD_COMMON R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
flat in vec2 vLook;
layout(location = 0) out vec4 oColor;
void main() {
  float r = length(vCorner);
  vec3 col = vColor.rgb;
  float a;
  if (vLook.x < 0.5) {
    a = 1.0 - smoothstep(0.5, 1.0, r);
  } else if (vLook.x < 1.5) {
    float rim = smoothstep(0.6, 0.8, r) * (1.0 - smoothstep(0.86, 1.0, r));
    float glint = 1.0 - smoothstep(0.0, 0.24, length(vCorner - vec2(-0.3, 0.32)));
    a = max(max(rim, glint), 0.12 * (1.0 - smoothstep(0.7, 0.9, r)));
    col = mix(col, vec3(1.0), glint * 0.8);
  } else {
    float turn = vLook.y * 6.2832;
    float ang = atan(vCorner.y, vCorner.x);
    if (vLook.x < 2.5) {
      float edge = 0.74 + 0.13 * sin(ang * 3.0 + turn) + 0.07 * sin(ang * 5.0 - turn * 2.0);
      a = 1.0 - smoothstep(edge - 0.35, edge, r);
      col *= 0.7 + 0.3 * smoothstep(0.0, edge, r);
    } else {
      float ring = 1.0 - smoothstep(0.12, 0.3, abs(r - 0.62));
      float froth = smoothstep(-0.3, 0.5, sin(ang * 4.0 + turn * 3.0) + 0.6 * sin(ang * 9.0 - turn));
      a = ring * froth + 0.25 * (1.0 - smoothstep(0.2, 0.7, r));
    }
  }
  a *= vColor.a;
  if (a < 0.01) discard;
  oColor = vec4(applyFog(col, vWorld), a);
}
)";

// Corners come already placed in world space, so there is no model matrix; vWorld is passed on for
// the fog alone.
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

// The atlas holds coverage in its red channel, which scales the alpha. Discarded pixels write no
// depth either, so the empty part of a glyph's box leaves no mark. Text is fogged but not lit. In
// applyFog the distance fog eases in over uFogRange, whose width counts as at least 1 so that
// equal ends do not divide by zero. The underwater fog goes on top: with density 0.045, 20 units
// away and alpha 1 it covers 1 - exp(-0.9), about 59 percent.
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

// Pixels count down from the top left and clip space counts up, hence the flipped y: on an 800 x
// 600 screen (400, 150) becomes (0, 0.5). uScreen must not be zero in either direction.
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

// Colour is not multiplied by alpha here, so the blend function has to do it. A plain filled shape
// needs uv on a spot of the atlas where red is 1.
const char* const kUiFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// The define must stand before the body, as the #ifdef lines in it are read from top to bottom.
// The result is still a body: ShaderProgram puts the version line in front, which GLSL wants
// first. For two defines, pass the c_str() of one result as the body of the next call; the text is
// copied, so the inner string may then go.
std::string withDefine(const char* name, const char* body) { return std::string("#define ") + name + "\n" + body; }

}  // namespace eng::shaders
