#include <gtest/gtest.h>
#include <map>

#include "engine/render/gl/PrimitiveMesh.h"

using namespace eng;

namespace {

const PrimitiveKind kAll[] = {PrimitiveKind::Box,      PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                              PrimitiveKind::Cylinder, PrimitiveKind::Cone,   PrimitiveKind::Plane,
                              PrimitiveKind::Torus};

// For each triangle: does (b - a) x (c - a) point away from the solid? For the torus "away" is from
// the tube's centre line, for the plane up, for the others from the shape's centre (or the nearest
// point of a capsule's or cylinder's axis).
bool facesOutwards(PrimitiveKind kind, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::cross(b - a, c - a), centroid = (a + b + c) / 3.0f;
  if (kind == PrimitiveKind::Plane) return n.y > 0;
  Vec3 inside{0, 0, 0};
  if (kind == PrimitiveKind::Torus) {
    Vec2 flat(centroid.x, centroid.z);
    Vec2 ring = glm::normalize(flat) * 0.35f;
    inside = {ring.x, 0, ring.y};
  } else if (kind == PrimitiveKind::Capsule || kind == PrimitiveKind::Cylinder) {
    inside = {0, std::clamp(centroid.y, -0.5f, 0.5f), 0};
  }
  return glm::dot(n, centroid - inside) > 0;
}

TEST(PrimitiveMeshTest, EveryKindIsWoundOutwardsAndFitsItsCullingSphere) {
  for (PrimitiveKind kind : kAll) {
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse}) {
      SCOPED_TRACE(int(kind) * 10 + int(detail));
      auto tris = primitiveTriangles(kind, detail);
      ASSERT_FALSE(tris.empty());
      ASSERT_EQ(tris.size() % 3, 0u);
      float radius = primitiveBoundingRadius(kind);
      int outward = 0;
      for (size_t i = 0; i < tris.size(); i += 3) {
        outward += facesOutwards(kind, tris[i], tris[i + 1], tris[i + 2]);
        for (int k = 0; k < 3; ++k) EXPECT_LE(glm::length(tris[i + k]), radius + 1e-4f);
      }
      // The plane is drawn from both sides: half its faces look up, half down.
      EXPECT_EQ(size_t(outward), kind == PrimitiveKind::Plane ? tris.size() / 6 : tris.size() / 3);
    }
  }
}

TEST(PrimitiveMeshTest, ClosedShapesHaveEveryEdgeSharedByTwoFacesOnceWelded) {
  for (PrimitiveKind kind : kAll) {
    if (kind == PrimitiveKind::Plane) continue;
    SCOPED_TRACE(int(kind));
    PrimitiveGeometry g = primitiveGeometry(kind);
    ASSERT_EQ(g.indices.size(), primitiveTriangles(kind).size());
    EXPECT_LT(g.vertices.size(), g.indices.size() / 2) << "corners are shared";
    std::map<std::pair<int, int>, int> directed;
    for (size_t i = 0; i < g.indices.size(); i += 3)
      for (int k = 0; k < 3; ++k) ++directed[{g.indices[i + k], g.indices[i + (k + 1) % 3]}];
    for (const auto& [edge, count] : directed) {
      EXPECT_EQ(count, 1) << "edge used twice the same way";
      EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "an open edge";
    }
  }
}

TEST(PrimitiveMeshTest, SizesAreTheDocumentedOnes) {
  auto extent = [](PrimitiveKind k) {
    Vec3 lo(1e9f), hi(-1e9f);
    for (Vec3 p : primitiveTriangles(k)) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return hi - lo;
  };
  // Round shapes are checked along X and Y, where their corners reach the full radius.
  auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
  EXPECT_TRUE(near(extent(PrimitiveKind::Box), {1, 1, 1}));
  EXPECT_NEAR(extent(PrimitiveKind::Box).z, 1, 1e-4f);
  EXPECT_TRUE(near(extent(PrimitiveKind::Sphere), {1, 1, 0}));
  EXPECT_TRUE(near(extent(PrimitiveKind::Capsule), {1, 2, 0}));
  EXPECT_TRUE(near(extent(PrimitiveKind::Cylinder), {1, 2, 0}));
  EXPECT_TRUE(near(extent(PrimitiveKind::Cone), {1, 1, 0}));
  EXPECT_TRUE(near(extent(PrimitiveKind::Plane), {1, 0, 0}));
  EXPECT_NEAR(extent(PrimitiveKind::Plane).z, 1, 1e-4f);
  EXPECT_NEAR(extent(PrimitiveKind::Torus).x, 1, 1e-4f);
  EXPECT_LE(extent(PrimitiveKind::Torus).y, 0.3f + 1e-4f);
}

}  // namespace
