/*
 * Builds indexed triangle meshes from rings, outlines and ellipsoids. The shape functions add
 * vertices and triangles first and settle the winding afterwards: fin and blob call orientOutward
 * themselves, while loft leaves that to its caller. computeNormals relies on the winding, so it
 * belongs after orientation and after the last change to positions or indices.
 */
#include "MeshBuilder.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace modelgen {

std::uint32_t Mesh::vertex(V3 p, V3 color) {
  positions.push_back(p);
  colors.push_back(color);
  return std::uint32_t(positions.size() - 1);
}

// Indices are shifted by the vertex count from before the insert: with 8 vertices present, the
// other mesh's index 2 becomes 10. Its name and normals are not carried over, so normals must be
// computed afterwards.
void Mesh::append(const Mesh& other) {
  auto base = std::uint32_t(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void Mesh::orientOutward(const std::function<V3(V3)>& inside) {
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    V3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    V3 centre = (a + b + c) / 3.0f;
    // A negative dot product means the normal points towards the inner point, and swapping two
    // corners flips it.
    if (glm::dot(glm::cross(b - a, c - a), centre - inside(centre)) < 0) std::swap(indices[t + 1], indices[t + 2]);
  }
}

void Mesh::computeNormals() {
  normals.assign(positions.size(), V3(0));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    V3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    // The cross product is left unnormalised, so larger faces weigh more in a shared vertex's
    // normal.
    V3 n = glm::cross(b - a, c - a);
    for (std::size_t k = 0; k < 3; ++k) normals[indices[t + k]] += n;
  }
  for (V3& n : normals) {
    float len = glm::length(n);
    // Vertices without a face, or with only zero-area ones, get an upward normal instead of a
    // division by zero.
    n = len > 1e-12f ? n / len : V3(0, 1, 0);
  }
}

Mesh loft(const std::string& name, const std::vector<std::vector<V3>>& rings, bool closed,
          const std::function<V3(std::size_t, std::size_t)>& color) {
  Mesh m;
  m.name = name;
  // Needs at least one ring, and no ring may be shorter than the first.
  const std::size_t points = rings.front().size();
  for (std::size_t i = 0; i < rings.size(); ++i)
    for (std::size_t j = 0; j < points; ++j) m.vertex(rings[i][j], color(i, j));
  const std::size_t spans = closed ? points : points - 1;
  // The modulo closes the ring: with 8 points, point 8 is point 0 again.
  auto at = [&](std::size_t r, std::size_t p) { return std::uint32_t(r * points + p % points); };
  for (std::size_t i = 0; i + 1 < rings.size(); ++i)
    for (std::size_t j = 0; j < spans; ++j) m.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  return m;
}

Mesh fin(const std::string& name, const std::vector<V2>& outline, V3 origin, V3 u, V3 v, float thickness,
         const std::function<V3(V2)>& colorAt) {
  Mesh m;
  m.name = name;
  const V3 n = glm::normalize(glm::cross(u, v));
  V2 centre(0);
  for (V2 p : outline) centre += p;
  centre /= float(outline.size());
  auto place = [&](V2 p, float side) { return origin + u * p.x + v * p.y + n * side; };
  std::uint32_t front = m.vertex(place(centre, thickness * 0.5f), colorAt(centre));
  std::uint32_t back = m.vertex(place(centre, -thickness * 0.5f), colorAt(centre));
  std::vector<std::uint32_t> rim;
  // Both sides share the rim vertices at zero offset, which makes the edge sharp.
  for (V2 p : outline) rim.push_back(m.vertex(place(p, 0), colorAt(p)));
  for (std::size_t i = 0; i < rim.size(); ++i) {
    std::uint32_t a = rim[i], b = rim[(i + 1) % rim.size()];
    m.triangle(front, a, b);
    m.triangle(back, b, a);
  }
  const V3 mid = place(centre, 0);
  m.orientOutward([&](V3) { return mid; });
  return m;
}

Mesh blob(const std::string& name, V3 centre, V3 radii, int segments, V3 color) {
  std::vector<std::vector<V3>> rings;
  // With 8 segments there are 4 stacks, so rings lie at latitudes -90, -45, 0, 45 and 90 degrees;
  // the end rings shrink to the poles.
  const int stacks = std::max(segments / 2, 2);
  for (int i = 0; i <= stacks; ++i) {
    float lat = std::numbers::pi_v<float> * (float(i) / float(stacks) - 0.5f);
    std::vector<V3> ring;
    for (int j = 0; j < segments; ++j) {
      float lon = 2 * std::numbers::pi_v<float> * float(j) / float(segments);
      ring.push_back(centre + radii * V3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)));
    }
    rings.push_back(ring);
  }
  Mesh m = loft(name, rings, true, [&](std::size_t, std::size_t) { return color; });
  m.orientOutward([&](V3) { return centre; });
  return m;
}

}  // namespace modelgen
