/*
 * Provides the solids and per-face tools that object models are assembled from. The solids come
 * back coloured and wound outward but without normals, each using a reference point or axis inside
 * itself to orient its faces. rod builds two rings and hands them to tube, while tube and lathe
 * use loft for the sides and cap for the ends. faceted should come before paintFaces, because it
 * gives each triangle the vertices that painting overwrites.
 */
#include "ObjectShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modelgen {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Closes a ring of points with a fan about its centre, facing away from `inside`.
Mesh cap(const std::vector<V3>& ring, V3 centre, V3 inside, V3 color) {
  Mesh m;
  std::uint32_t c = m.vertex(centre, color);
  for (V3 p : ring) m.vertex(p, color);
  const auto n = std::uint32_t(ring.size());
  // Vertex 0 is the centre and the ring starts at 1, so with 8 points the last triangle is (0, 8,
  // 1).
  for (std::uint32_t i = 0; i < n; ++i) m.triangle(c, 1 + i, 1 + (i + 1) % n);
  m.orientOutward([&](V3) { return inside; });
  return m;
}

V3 centroid(const std::vector<V3>& points) {
  V3 sum(0);
  for (V3 p : points) sum += p;
  return sum / float(points.size());
}

}  // namespace

Mesh box(V3 centre, V3 size, V3 color, V2 top, V3 shift) {
  Mesh m;
  const V3 h = size * 0.5f;
  std::uint32_t v[8];
  for (int i = 0; i < 8; ++i) {
    const bool up = i & 4;
    // The bits of i choose the corner: 1 for +x, 2 for +z, 4 for the top. Corner 5 is therefore
    // +x, top, -z.
    V3 p((i & 1) ? h.x : -h.x, up ? h.y : -h.y, (i & 2) ? h.z : -h.z);
    if (up) {
      p.x *= top.x;
      p.z *= top.y;
      p += shift;
    }
    v[i] = m.vertex(centre + p, color);
  }
  m.quad(v[0], v[1], v[3], v[2]);
  m.quad(v[4], v[6], v[7], v[5]);
  m.quad(v[0], v[4], v[5], v[1]);
  m.quad(v[2], v[3], v[7], v[6]);
  m.quad(v[0], v[2], v[6], v[4]);
  m.quad(v[1], v[5], v[7], v[3]);
  // The top's centre moves by the full shift and the bottom's not at all, so the middle of the
  // solid moves by half.
  const V3 inside = centre + shift * 0.5f;
  m.orientOutward([&](V3) { return inside; });
  return m;
}

Mesh lathe(V3 base, const std::vector<V2>& profile, int segments, const std::function<V3(float)>& color) {
  std::vector<std::vector<V3>> rings;
  for (V2 p : profile) {
    std::vector<V3> ring;
    for (int j = 0; j < segments; ++j) {
      float a = kTau * float(j) / float(segments);
      ring.push_back(base + V3(std::cos(a) * p.x, p.y, std::sin(a) * p.x));
    }
    rings.push_back(ring);
  }
  Mesh m = loft("", rings, true, [&](std::size_t i, std::size_t) { return color(profile[i].y); });
  // Compares each face with the axis at its own height, so narrow necks and wide bellies are both
  // turned correctly.
  m.orientOutward([&](V3 c) { return base + V3(0, c.y - base.y, 0); });
  const V3 low = base + V3(0, profile.front().y, 0), high = base + V3(0, profile.back().y, 0);
  // An end of zero radius has already closed to a point. The cap has its own vertices, so the edge
  // stays hard even with smooth normals.
  if (profile.front().x > 0) m.append(cap(rings.front(), low, (low + high) * 0.5f, color(profile.front().y)));
  if (profile.back().x > 0) m.append(cap(rings.back(), high, (low + high) * 0.5f, color(profile.back().y)));
  return m;
}

Mesh rod(V3 a, V3 b, float radius, int segments, V3 color) {
  const V3 axis = glm::normalize(b - a);
  // Crossing a nearly vertical axis with Y would give almost nothing to normalise, so X takes over
  // there. The ends a and b must not coincide.
  const V3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? V3(0, 1, 0) : V3(1, 0, 0)));
  const V3 other = glm::cross(axis, side);
  std::vector<std::vector<V3>> rings(2);
  for (int j = 0; j < segments; ++j) {
    float t = kTau * float(j) / float(segments);
    V3 off = (side * std::cos(t) + other * std::sin(t)) * radius;
    rings[0].push_back(a + off);
    rings[1].push_back(b + off);
  }
  return tube(rings, color);
}

Mesh tube(const std::vector<std::vector<V3>>& rings, V3 color) {
  Mesh m = loft("", rings, true, [&](std::size_t, std::size_t) { return color; });
  std::vector<V3> centres;
  for (const auto& r : rings) centres.push_back(centroid(r));
  // Each side face turns away from the tube's axis where it passes the face.
  m.orientOutward([&](V3 c) {
    V3 best = centres.front();
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i + 1 < centres.size(); ++i) {
      const V3 axis = centres[i + 1] - centres[i];
      const float len2 = glm::dot(axis, axis);
      // Projects the face's centre onto this stretch of the axis, clamped to its ends; coinciding
      // centres fall back to the first instead of dividing by zero.
      const float t = len2 > 1e-10f ? std::clamp(glm::dot(c - centres[i], axis) / len2, 0.0f, 1.0f) : 0.0f;
      const V3 onAxis = centres[i] + axis * t;
      if (glm::length(c - onAxis) < bestDistance) {
        bestDistance = glm::length(c - onAxis);
        best = onAxis;
      }
    }
    return best;
  });
  const V3 middle = centroid(centres);
  m.append(cap(rings.front(), centres.front(), middle, color));
  m.append(cap(rings.back(), centres.back(), middle, color));
  return m;
}

Mesh faceted(const Mesh& m) {
  Mesh out;
  out.name = m.name;
  // Makes one vertex per index, so a box of 8 vertices and 36 indices ends up with 36 vertices.
  // Existing normals are dropped.
  for (std::uint32_t i : m.indices) out.indices.push_back(out.vertex(m.positions[i], m.colors[i]));
  return out;
}

void paintFaces(Mesh& m, const std::function<V3(V3, V3, V3)>& paint) {
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    const V3 pa = m.positions[a], pb = m.positions[b], pc = m.positions[c];
    V3 n = glm::cross(pb - pa, pc - pa);
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : V3(0, 1, 0);
    // The paint function gets the face's centre, unit normal and first corner's colour. If faces
    // share vertices, a later face overwrites an earlier one's colour.
    const V3 color = paint((pa + pb + pc) / 3.0f, n, m.colors[a]);
    m.colors[a] = m.colors[b] = m.colors[c] = color;
  }
}

void addBackFaces(Mesh& m) {
  // The count is taken before the loop, which itself appends triangles; otherwise it would go on
  // to process its own back faces.
  const std::size_t faces = m.indices.size();
  for (std::size_t t = 0; t + 2 < faces; t += 3) {
    // Back faces need vertices of their own, since opposite normals summed at shared ones would
    // cancel out.
    std::uint32_t a = m.vertex(m.positions[m.indices[t]], m.colors[m.indices[t]]);
    std::uint32_t b = m.vertex(m.positions[m.indices[t + 1]], m.colors[m.indices[t + 1]]);
    std::uint32_t c = m.vertex(m.positions[m.indices[t + 2]], m.colors[m.indices[t + 2]]);
    m.triangle(a, c, b);
  }
}

void displace(Mesh& m, const std::function<V3(V3)>& offset) {
  // Vertices at the same position get the same offset as long as the function depends on position
  // alone, so split edges stay together.
  for (V3& p : m.positions) p += offset(p);
}

float noise3(V3 p, float seed) {
  // Keeps the fractional part of a large sine, a repeatable value from 0 to 1. Nearby inputs give
  // unrelated results, so callers round or floor coordinates where a whole patch should share one
  // value.
  float h = std::sin(glm::dot(p, V3(127.1f, 311.7f, 74.7f)) + seed * 19.19f) * 43758.5453f;
  return h - std::floor(h);
}

}  // namespace modelgen
