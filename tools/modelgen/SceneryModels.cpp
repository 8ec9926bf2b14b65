/*
 * Builds the rocks, palms, weeds, corals, shore foam and umbrella, and gathers them in one Model.
 * Each builder shapes a mesh about the origin, splits it into separate faces with faceted where
 * flat shading is wanted, and may then paint those faces or add their backs. addPart comes last
 * for each mesh: it names it, computes the normals and gives it a root node. The variation comes
 * from noise3 and a seed, so the same arguments give the same shape on each run.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ObjectModels.h"
#include "ObjectShapes.h"

namespace modelgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void addPart(Model& model, const std::string& name, Mesh mesh) {
  mesh.name = name;
  mesh.computeNormals();
  // The node's mesh index is taken after this push, so it points at the mesh just added.
  model.meshes.push_back(std::move(mesh));
  model.nodes.push_back({name, V3(0), -1, int(model.meshes.size() - 1)});
}

// A lumpy stone: a ball pushed in and out by noise, `squash` flattening it, moss on what faces up.
Mesh rock(float seed, V3 squash, float lumps, bool blocky) {
  Mesh m = blob("", V3(0), V3(0.5f), 10, V3(1));
  displace(m, [&](V3 p) {
    V3 d = glm::normalize(p);
    if (blocky) {
      // Dividing by the largest component projects the direction onto a cube, and the mix goes 65%
      // of the way there. A face direction (1, 0, 0) stays put, while a corner direction of 0.577
      // on each axis grows to about 0.85, which squares the ball off.
      const float edge = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
      d = glm::mix(d, d / edge, 0.65f);
    }
    // Rounding gives neighbouring points the same noise, so whole patches move together as lumps.
    // With `lumps` 0.35 the factor stays between 0.825 and 1.175.
    const float k = 1 + lumps * (noise3(glm::round(d * 3.0f), seed) - 0.5f);
    // displace expects an offset, so the old position is taken off the wanted one.
    return d * 0.5f * k * squash - p;
  });
  Mesh f = faceted(m);
  paintFaces(f, [&](V3 c, V3 n, V3) {
    const float shade = 0.82f + 0.18f * noise3(c * 7.0f, seed + 1);
    // Only faces turned well upward can be mossy, and the noise leaves some of those bare.
    if (n.y > 0.75f && noise3(c * 3.0f, seed + 2) > 0.35f) return V3(0.75f, 0.9f, 0.62f) * shade;
    return V3(shade);
  });
  return f;
}

// A frond from the crown along `heading`, arching up then drooping, folded along its rib.
Mesh frond(V3 crown, float heading, float length, float lift, V3 color) {
  constexpr int kSteps = 5;
  const V3 out{std::cos(heading), 0, std::sin(heading)};
  const V3 side{-out.z, 0, out.x};
  Mesh m;
  std::vector<std::uint32_t> rib, left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const float s = float(i) / kSteps;
    // The height rises with `lift` and falls with the square of s, so it peaks at s = lift / 1.3:
    // about 0.27 for a lift of 0.35.
    const V3 c = crown + out * (length * s) + V3(0, length * (lift * s - 0.65f * s * s), 0);
    // Zero at the crown, widest near s = 0.43 and back to zero from s = 0.87 on; the min stops the
    // sine from going negative past that.
    const float w = 0.6f * std::sin(kPi * std::min(s * 1.15f, 1.0f));
    const V3 tip = color * (1.0f - 0.25f * s);
    rib.push_back(m.vertex(c + V3(0, 0.08f, 0), tip));
    // The edges drop in proportion to the width while the rib is raised, which makes the fold.
    left.push_back(m.vertex(c + side * w - V3(0, 0.22f * w, 0), tip * 0.9f));
    right.push_back(m.vertex(c - side * w - V3(0, 0.22f * w, 0), tip * 0.9f));
  }
  for (int i = 0; i < kSteps; ++i) {
    m.quad(rib[i], rib[i + 1], left[i + 1], left[i]);
    m.quad(rib[i], right[i], right[i + 1], rib[i + 1]);
  }
  Mesh f = faceted(m);
  addBackFaces(f);
  return f;
}

Mesh palm(float height, float lean, int fronds, float frondLength, float seed) {
  const V3 bark{0.62f, 0.46f, 0.3f}, leaf{0.3f, 0.62f, 0.24f};
  constexpr int kRings = 9;
  Mesh trunk;
  std::vector<std::vector<V3>> rings;
  V3 top(0);
  for (int k = 0; k <= kRings; ++k) {
    const float t = float(k) / kRings;
    // The square of t keeps the foot upright and puts most of the bend near the top; a negative
    // `lean` bends toward -x.
    const V3 c{lean * t * t, height * t, 0};
    const float r = 0.38f - 0.16f * t + (k % 2 ? 0.03f : 0.0f);  // bulges where old leaves were
    std::vector<V3> ring;
    for (int j = 0; j < 6; ++j) {
      const float a = 2 * kPi * float(j) / 6;
      ring.push_back(c + V3(std::cos(a) * r, 0, std::sin(a) * r));
    }
    rings.push_back(ring);
    // After the loop this is the centre of the last ring, (lean, height, 0), where the fronds and
    // the balls are attached.
    top = c;
  }
  trunk = faceted(tube(rings, bark));
  // Bands alternate by height, each 1 / 1.6 = 0.625 tall.
  paintFaces(trunk, [&](V3 c, V3, V3 col) { return col * (int(c.y * 1.6f) % 2 ? 0.85f : 1.0f); });
  Mesh m = trunk;
  for (int i = 0; i < fronds; ++i) {
    // The jitter is less than 0.35 of the spacing, so fronds keep their order and do not cross
    // over. The second noise coordinate, 0 to 3, gives heading, lift, length and colour separate
    // values.
    const float heading = 2 * kPi * (float(i) + 0.35f * noise3(V3(float(i), 0, 0), seed)) / float(fronds);
    const float lift = 0.35f + 0.3f * noise3(V3(float(i), 1, 0), seed);
    m.append(frond(top, heading, frondLength * (0.85f + 0.3f * noise3(V3(float(i), 2, 0), seed)), lift,
                   leaf * (0.9f + 0.2f * noise3(V3(float(i), 3, 0), seed))));
  }
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * kPi * float(i) / 3 + seed;
    m.append(faceted(
        blob("", top + V3(std::cos(a) * 0.3f, -0.35f, std::sin(a) * 0.3f), V3(0.2f), 6, {0.45f, 0.32f, 0.15f})));
  }
  return m;
}

// Ribbons that rise and sway from one root.
Mesh weed(int blades, float height, float width, V3 color, float seed) {
  constexpr int kSteps = 6;
  Mesh m;
  for (int b = 0; b < blades; ++b) {
    const float a = 2 * kPi * (float(b) + noise3(V3(float(b), 0, 0), seed)) / float(blades);
    const V3 root{std::cos(a) * width, 0, std::sin(a) * width};
    const V3 side{-std::sin(a), 0, std::cos(a)};
    const float h = height * (0.7f + 0.5f * noise3(V3(float(b), 1, 0), seed));
    const float phase = 6 * noise3(V3(float(b), 2, 0), seed);
    // Indices start afresh for each blade, so no quad joins one ribbon to the next.
    std::vector<std::uint32_t> l, r;
    for (int i = 0; i <= kSteps; ++i) {
      const float s = float(i) / kSteps;
      // Leans outward by up to a quarter of the blade's height, with a sway on top that `phase`
      // sets apart from blade to blade.
      const V3 c = root + V3(std::cos(a), 0, std::sin(a)) * (h * 0.25f * s) +
                   V3(std::sin(s * 4 + phase) * h * 0.08f, h * s, std::cos(s * 3 + phase) * h * 0.06f);
      const float w = width * (1 - 0.8f * s);
      const V3 col = color * (0.75f + 0.35f * s);
      l.push_back(m.vertex(c + side * w, col));
      r.push_back(m.vertex(c - side * w, col));
    }
    for (int i = 0; i < kSteps; ++i) m.quad(l[i], r[i], r[i + 1], l[i + 1]);
  }
  Mesh f = faceted(m);
  addBackFaces(f);
  return f;
}

// A branching coral: tapering rods that fork twice.
Mesh branchCoral(float seed) {
  Mesh m;
  const V3 col(1.0f);
  struct Branch {
    V3 from, dir;
    float length, radius;
    int depth;
  };
  // An explicit stack takes the place of recursion. Three forks at depths 0 and 1 give 1 + 3 + 9 =
  // 13 rods.
  std::vector<Branch> todo = {{V3(0), V3(0, 1, 0), 0.9f, 0.16f, 0}};
  int n = 0;
  while (!todo.empty()) {
    // Copied, as pop_back destroys the element and the pushes below may move the storage.
    Branch b = todo.back();
    todo.pop_back();
    const V3 to = b.from + b.dir * b.length;
    m.append(rod(b.from, to, b.radius, 5, col * (0.85f + 0.15f * float(b.depth))));
    if (b.depth == 2) continue;
    // `n` runs on across all forks, so each new branch reads its own noise value.
    for (int k = 0; k < 3; ++k, ++n) {
      const float a = 2 * kPi * (float(k) + noise3(V3(float(n), 0, 0), seed)) / 3;
      // From an upright parent this tilts a branch by atan(1 / 1.4), about 36 degrees.
      const V3 d = glm::normalize(b.dir * 1.4f + V3(std::cos(a), 0, std::sin(a)));
      todo.push_back({to, d, b.length * 0.75f, b.radius * 0.7f, b.depth + 1});
    }
  }
  return faceted(m);
}

// A fan coral: a flat, lumpy disc on a short stem, seen from both sides.
Mesh fanCoral(float seed) {
  constexpr int kRim = 12;
  Mesh m;
  const std::uint32_t centre = m.vertex({0, 0.7f, 0}, V3(0.9f));
  std::vector<std::uint32_t> rim;
  // Thirteen rim points span half a turn for twelve triangles; the last is not joined to the
  // first.
  for (int i = 0; i <= kRim; ++i) {
    const float a = kPi * float(i) / kRim;
    const float r = 0.7f * (0.8f + 0.35f * noise3(V3(float(i), 0, 0), seed));
    rim.push_back(m.vertex({std::cos(a) * r, 0.15f + std::sin(a) * r, 0.05f * std::sin(a * 5)}, V3(1)));
  }
  for (int i = 0; i < kRim; ++i) m.triangle(centre, rim[i + 1], rim[i]);
  Mesh f = faceted(m);
  addBackFaces(f);
  // The stem is added after the backs, since it is a closed solid and only the thin disc needs
  // doubling.
  f.append(faceted(rod({0, 0, 0}, {0, 0.7f, 0}, 0.06f, 4, V3(0.8f))));
  return f;
}

// Three bands of foam along the shore, with ragged edges; flat at y 0, seen from above and below.
Mesh shoreFoam() {
  constexpr float kLength = 100, kStep = 2.5f;
  Mesh m;
  const struct {
    float offset, width;
    V3 color;
  } bands[] = {{-3.2f, 0.8f, V3(0.85f, 0.93f, 1.0f)}, {-0.8f, 1.3f, V3(0.95f, 0.98f, 1.0f)}, {1.6f, 1.8f, V3(1.0f)}};
  int b = 0;
  for (const auto& band : bands) {
    std::vector<std::uint32_t> near, far;
    // The 0.01 of slack keeps the end point at x = 50 despite rounding, giving 41 points a band.
    for (float x = -kLength / 2; x <= kLength / 2 + 0.01f; x += kStep) {
      const float wobble = 1.4f * (noise3(V3(std::round(x * 10), float(b), 0), 11) - 0.5f);
      // Stays between 0.4 and 1.3 of the band's width, above zero, so the near edge cannot pass
      // the far one.
      const float w = band.width * (0.4f + 0.9f * noise3(V3(std::round(x * 10), float(b), 1), 12));
      near.push_back(m.vertex({x, 0, band.offset + wobble - w}, band.color));
      far.push_back(m.vertex({x, 0, band.offset + wobble + w}, band.color));
    }
    for (std::size_t i = 0; i + 1 < near.size(); ++i) m.quad(near[i], far[i], far[i + 1], near[i + 1]);
    ++b;
  }
  // The reference point lies one unit below each face, which turns the faces up before their backs
  // are added.
  m.orientOutward([](V3 c) { return c - V3(0, 1, 0); });
  Mesh f = faceted(m);
  addBackFaces(f);
  return f;
}

Mesh umbrella() {
  Mesh pole = faceted(rod({0, 0, 0}, {0, 2.6f, 0}, 0.05f, 5, V3(0.95f)));
  Mesh shade = faceted(lathe({0, 2.3f, 0}, {{1.6f, 0}, {1.1f, 0.35f}, {0.0f, 0.6f}}, 12, [](float) { return V3(1); }));
  paintFaces(shade, [](V3 c, V3, V3) {
    const float a = std::atan2(c.z, c.x);
    // Numbers the 30 degree panels from 0 and colours the odd ones red: at 45 degrees, 1.5 + 6 =
    // 7.5 floors to 7, a red panel.
    return int(std::floor(a / (kPi / 6) + 6)) % 2 ? V3(0.92f, 0.22f, 0.18f) : V3(0.97f, 0.96f, 0.92f);
  });
  pole.append(shade);
  return pole;
}

}  // namespace

// Numeric arguments set each variant's proportions and seed; changing a seed changes the shape,
// not the node's name.
Model sceneryModel() {
  Model m;
  addPart(m, "Rock1", rock(1, V3(1), 0.35f, false));
  addPart(m, "Rock2", rock(2, V3(1.0f, 0.85f, 1.0f), 0.5f, false));
  addPart(m, "Rock3", rock(3, V3(1), 0.25f, false));
  addPart(m, "RockSlab", rock(4, V3(1), 0.2f, true));
  addPart(m, "Palm1", palm(8.5f, 1.4f, 9, 4.2f, 1));
  addPart(m, "Palm2", palm(7.0f, -0.9f, 7, 3.6f, 2));
  addPart(m, "Weed1", weed(4, 10, 0.45f, {0.34f, 0.5f, 0.2f}, 1));
  addPart(m, "Weed2", weed(5, 1.6f, 0.18f, {0.3f, 0.6f, 0.25f}, 2));
  addPart(m, "Coral1", branchCoral(1));
  addPart(m, "Coral2", fanCoral(2));
  addPart(m, "ShoreFoam", shoreFoam());
  addPart(m, "Umbrella", umbrella());
  return m;
}

}  // namespace modelgen
