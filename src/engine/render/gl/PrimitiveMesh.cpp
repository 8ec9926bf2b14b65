/*
 * Builds the basic shapes as loose triangles and, for indexed drawing, welds their equal corners.
 * Shapes round an axis are profiles spun by lathe, the box and plane are quads, and the torus has
 * a double loop of its own; a Tessellation sets how fine the round ones are. Nothing is kept
 * between calls. Welding depends on the builders computing a shared corner to the same bits each
 * time.
 */
#include "engine/render/gl/PrimitiveMesh.h"

#include <cmath>
#include <map>
#include <numbers>

namespace eng {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Segments round the axis, and steps of a half circle (sphere) or quarter circle (capsule caps).
struct Tessellation {
  int round;
  int halfArc;
  int quarterArc;
  // Steps round the big ring of the torus; the next field counts those round its tube.
  int torusRing;
  int torusTube;
};
// The full sphere has 10 segments and 6 bands. The two bands at the poles give one triangle per
// segment and the other four give two, so 100 in all; the coarse one has 36.
constexpr Tessellation kFull{10, 6, 3, 14, 6};
constexpr Tessellation kCoarse{6, 4, 2, 8, 4};

// Two triangles a b c and a c d; the corners go round so that (b - a) x (c - a) points outwards.
void quad(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) { out.insert(out.end(), {a, b, c, a, c, d}); }

std::vector<Vec3> box() {
  std::vector<Vec3> v;
  const float h = 0.5f;
  quad(v, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
  quad(v, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
  quad(v, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
  quad(v, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
  quad(v, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
  quad(v, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
  return v;
}

// A surface of revolution about Y from a profile of (radius, height) points running bottom to top.
std::vector<Vec3> lathe(const std::vector<Vec2>& profile, int segments) {
  std::vector<Vec3> v;
  auto at = [&](size_t k, int j) {
    // The last column wraps to angle 0 instead of using a full turn, whose cosine and sine would
    // differ in the last bits and leave the seam unwelded.
    float t = kTau * float(j % segments) / float(segments);
    return Vec3(profile[k].x * std::cos(t), profile[k].y, profile[k].x * std::sin(t));
  };
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    for (int j = 0; j < segments; ++j) {
      // a and b lie on the lower ring, d and c above them. At angle 0, up (+Y) crossed with the
      // way round (+Z) gives +X, outwards; a profile running top to bottom would turn the faces
      // inside out.
      Vec3 a = at(k, j), b = at(k, j + 1), c = at(k + 1, j + 1), d = at(k + 1, j);
      // At a pole a ring shrinks to one point and one of the two triangles to nothing.
      if (profile[k + 1].x > 0) v.insert(v.end(), {a, d, c});
      if (profile[k].x > 0) v.insert(v.end(), {a, c, b});
    }
  }
  return v;
}

std::vector<Vec2> arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
  std::vector<Vec2> p;
  for (int i = 0; i <= steps; ++i) {
    float a = fromAngle + (toAngle - fromAngle) * float(i) / float(steps);
    p.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  // The cosine of a rounded quarter turn can come out just below zero, and a radius must not be
  // negative.
  p.front().x = std::max(p.front().x, 0.0f);
  p.back().x = std::max(p.back().x, 0.0f);
  return p;
}

std::vector<Vec3> sphere(const Tessellation& t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
  auto profile = arc({0, 0}, 0.5f, -kHalfPi, kHalfPi, t.halfArc);
  // The poles are put exactly on the axis, because lathe leaves out the empty triangles only where
  // the radius is 0.
  profile.front() = {0, -0.5f};
  profile.back() = {0, 0.5f};
  return lathe(profile, t.round);
}

std::vector<Vec3> capsule(const Tessellation& t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
  auto lower = arc({0, -0.5f}, 0.5f, -kHalfPi, 0, t.quarterArc);
  auto upper = arc({0, 0.5f}, 0.5f, 0, kHalfPi, t.quarterArc);
  lower.front() = {0, -1};
  upper.back() = {0, 1};
  // The arcs end and start at radius 0.5, at heights -0.5 and 0.5; the band lathe makes between
  // those two points is the straight wall.
  lower.insert(lower.end(), upper.begin(), upper.end());
  return lathe(lower, t.round);
}

// Starting and ending the profile on the axis closes the shape with flat discs.
std::vector<Vec3> cylinder(const Tessellation& t) { return lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, t.round); }

std::vector<Vec3> cone(const Tessellation& t) { return lathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, t.round); }

std::vector<Vec3> plane() {
  std::vector<Vec3> v;
  const float h = 0.5f;
  quad(v, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});  // facing up
  quad(v, {-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h});  // facing down
  return v;
}

std::vector<Vec3> torus(const Tessellation& t) {
  const int kRing = t.torusRing, kTube = t.torusTube;
  constexpr float kR = 0.35f, kr = 0.15f;
  auto at = [&](int i, int j) {
    float u = kTau * float(i % kRing) / float(kRing), w = kTau * float(j % kTube) / float(kTube);
    // Widest at w = 0, where 0.35 + 0.15 gives the outer radius 0.5.
    float rad = kR + kr * std::cos(w);
    return Vec3(rad * std::cos(u), kr * std::sin(w), rad * std::sin(u));
  };
  std::vector<Vec3> v;
  for (int i = 0; i < kRing; ++i)
    for (int j = 0; j < kTube; ++j) {
      Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      v.insert(v.end(), {a, d, c, a, c, b});
    }
  return v;
}

}  // namespace

std::vector<Vec3> primitiveTriangles(PrimitiveKind kind, MeshDetail detail) {
  const Tessellation& t = detail == MeshDetail::Full ? kFull : kCoarse;
  switch (kind) {
    case PrimitiveKind::Box: return box();
    case PrimitiveKind::Sphere: return sphere(t);
    case PrimitiveKind::Capsule: return capsule(t);
    case PrimitiveKind::Cylinder: return cylinder(t);
    case PrimitiveKind::Cone: return cone(t);
    case PrimitiveKind::Plane: return plane();
    case PrimitiveKind::Torus: return torus(t);
  }
  // Reached only by a value outside the enumeration; the welded geometry is then empty too.
  return {};
}

PrimitiveGeometry primitiveGeometry(PrimitiveKind kind, MeshDetail detail) {
  PrimitiveGeometry g;
  auto less = [](const Vec3& a, const Vec3& b) { return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z; };
  // Maps a corner to its index. 16 bits are plenty: the full torus has 14 * 6 = 84 distinct
  // corners, and the box's 36 corners become 8.
  std::map<Vec3, std::uint16_t, decltype(less)> seen(less);
  for (const Vec3& p : primitiveTriangles(kind, detail)) {
    // Corners computed from the same angle are bit-identical, so exact matching welds them.
    auto [it, fresh] = seen.emplace(p, std::uint16_t(g.vertices.size()));
    if (fresh) g.vertices.push_back(p);
    g.indices.push_back(it->second);
  }
  return g;
}

// Distance of the farthest corner, rounded up where it is not exact so that culling does not drop
// a shape whose corner still shows: the cylinder's is sqrt(0.25 + 1) = 1.11803..., kept as 1.1181.
float primitiveBoundingRadius(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box: return 0.8661f;
    case PrimitiveKind::Sphere: return 0.5f;
    case PrimitiveKind::Capsule: return 1.0f;
    case PrimitiveKind::Cylinder: return 1.1181f;
    case PrimitiveKind::Cone: return 0.7072f;
    case PrimitiveKind::Plane: return 0.7072f;
    case PrimitiveKind::Torus: return 0.5f;
  }
  return 1.0f;
}

}  // namespace eng
