/*
 * Sweeps elliptic sections into meshes and collects meshes and joints into a Model. Both tube and
 * tubeArc go through sweep, which lofts the rings, turns the faces away from the section axis and,
 * for closed tubes, caps the ends that have size. ModelParts only appends, so an index it has
 * handed out stays valid as a parent.
 */
#include "PreyShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace modelgen {

namespace {

bool hasSize(const Section& s) { return glm::length(s.u) > 1e-5f && glm::length(s.v) > 1e-5f; }

V3 closestOnSegment(V3 p, V3 a, V3 b) {
  V3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // Clamping keeps the point on the segment; two sections with the same centre give t = 0 instead
  // of a division by zero.
  float t = len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

// The point of the tube's axis nearest to `p`: what the face at `p` must turn away from.
V3 onAxis(const std::vector<Section>& sections, V3 p) {
  V3 best = sections.front().centre;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    V3 q = closestOnSegment(p, sections[i].centre, sections[i + 1].centre);
    float d = glm::length(p - q);
    if (d < bestDistance) bestDistance = d, best = q;
  }
  return best;
}

// A flat fan closing a ring about `centre`, turned away from `inward` (the centre of the next section).
Mesh cap(const std::vector<V3>& ring, V3 centre, V3 inward, const std::function<V3(V3)>& color) {
  Mesh m;
  // The fan has vertices of its own, not the tube's, so the rim can keep a hard edge.
  std::uint32_t hub = m.vertex(centre, color(centre));
  std::vector<std::uint32_t> rim;
  for (V3 p : ring) rim.push_back(m.vertex(p, color(p)));
  for (std::size_t i = 0; i < rim.size(); ++i) m.triangle(hub, rim[i], rim[(i + 1) % rim.size()]);
  // A flat fan's own centre lies in its plane and tells no side, hence the neighbouring section's
  // centre.
  m.orientOutward([&](V3) { return inward; });
  return m;
}

// A surface through rings of `count` points from angle a0 in steps of `step` on every section.
Mesh sweep(const std::string& name, const std::vector<Section>& sections, int count, float a0, float step, bool closed,
           const std::function<V3(V3)>& color) {
  std::vector<std::vector<V3>> rings;
  for (const Section& s : sections) {
    std::vector<V3> ring;
    for (int j = 0; j < count; ++j) {
      float a = a0 + step * float(j);
      ring.push_back(s.centre + s.u * std::cos(a) + s.v * std::sin(a));
    }
    rings.push_back(ring);
  }
  Mesh m = loft(name, rings, closed, [&](std::size_t i, std::size_t j) { return color(rings[i][j]); });
  m.orientOutward([&](V3 c) { return onAxis(sections, c); });
  // A capped end reads the section next to it, so a closed tube needs at least two sections.
  const std::size_t last = sections.size() - 1;
  if (closed && hasSize(sections.front()))
    m.append(cap(rings.front(), sections.front().centre, sections[1].centre, color));
  if (closed && hasSize(sections.back()))
    m.append(cap(rings.back(), sections.back().centre, sections[last - 1].centre, color));
  return m;
}

}  // namespace

Section acrossY(V3 centre, float rx, float rz) { return {centre, {rx, 0, 0}, {0, 0, rz}}; }
Section acrossZ(V3 centre, float rx, float ry) { return {centre, {rx, 0, 0}, {0, ry, 0}}; }

Mesh tube(const std::string& name, const std::vector<Section>& sections, int points,
          const std::function<V3(V3)>& color) {
  // The step divides the full turn by `points`, so the first point is not repeated; the closed
  // loft joins last to first.
  return sweep(name, sections, points, 0, 2 * std::numbers::pi_v<float> / float(points), true, color);
}

Mesh tubeArc(const std::string& name, const std::vector<Section>& sections, int points, float a0, float a1,
             const std::function<V3(V3)>& color) {
  // An open arc needs both of its ends: 4 steps from a0 to a1 take 5 points.
  return sweep(name, sections, points + 1, a0, (a1 - a0) / float(points), false, color);
}

Mesh tube(const std::string& name, const std::vector<Section>& sections, int points, V3 color) {
  return tube(name, sections, points, [color](V3) { return color; });
}

int ModelParts::joint(const std::string& name, V3 at, int parent) {
  // Mesh index -1 marks a node without a mesh.
  model_.nodes.push_back({name, at, parent, -1});
  return int(model_.nodes.size() - 1);
}

void ModelParts::part(Mesh mesh, int parent, V3 at) {
  mesh.computeNormals();
  model_.meshes.push_back(std::move(mesh));
  // The name is read from the stored mesh, because `mesh` has been moved from by now.
  model_.nodes.push_back({model_.meshes.back().name, at, parent, int(model_.meshes.size() - 1)});
}

}  // namespace modelgen
