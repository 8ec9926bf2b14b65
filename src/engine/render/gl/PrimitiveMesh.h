#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

inline constexpr int kPrimitiveKinds = 7;

// Round shapes come in two tessellations: the full one, and a coarse one for things far away.
enum class MeshDetail { Full, Coarse };

// The low-poly shapes behind MeshRenderer, as plain triangle lists (three corners each, faces wound
// so that (b - a) x (c - a) points out of the shape). Sizes, about the object's origin:
//   box 1 x 1 x 1; sphere diameter 1; capsule diameter 1 and height 2 along Y (the capsule collider's
//   default); cylinder diameter 1, height 2 along Y; cone base diameter 1 at y = -0.5, tip at 0.5;
//   plane 1 x 1 in XZ facing up, drawn from both sides; torus of outer diameter 1 lying in XZ
//   (ring radius 0.35, tube radius 0.15).
std::vector<Vec3> primitiveTriangles(PrimitiveKind kind, MeshDetail detail = MeshDetail::Full);

// The same triangles with shared corners welded, for an indexed draw: faces are flat-shaded from the
// screen-space slope of the surface, so corners need no per-face normal and can be shared.
struct PrimitiveGeometry {
  std::vector<Vec3> vertices;
  std::vector<std::uint16_t> indices;
};
PrimitiveGeometry primitiveGeometry(PrimitiveKind kind, MeshDetail detail = MeshDetail::Full);

// Radius of the sphere about the origin that holds the shape, for culling.
float primitiveBoundingRadius(PrimitiveKind kind);

}  // namespace eng
