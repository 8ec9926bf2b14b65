/*
 * Builds a shark as a tree of named meshes from the proportions in a SharkShape. Body turns a
 * position along the length and an angle around it into a point of the skin, and the back, belly,
 * jaw, mouth, eyes, gills and fin roots are all placed through it, so they keep to one surface
 * when the proportions change. The lower jaw is modelled about its hinge and the tail about its
 * root, because their nodes sit at those points. sharkModel creates the Model node first and the
 * Tail node before the tail's meshes, as children refer to parents by index.
 */
#include "SharkModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modelgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Body, Belly, jaw and teeth all use this angle as their border, so changing it moves their seams
// together.
constexpr float kSideAngle = 0.35f;  // where the dark back meets the pale belly, below the flank's middle
constexpr float kSnoutFrom = 0.8f;   // share of the body (from the tail) where the snout part begins
constexpr int kStations = 34;

// Eases from 0 at `a` to 1 at `b` with no kink at either end; `a` and `b` must differ.
float smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The body as a function of t (0 at the tail root, 1 at the snout tip) and the angle around it.
struct Body {
  // A reference, so the shape must outlive the Body and the shade functions made from it.
  const SharkShape& s;
  float z(float t) const { return kTailRoot.z + t * s.length; }
  // The inverse of z(t), for placing things by a fixed z whatever the shark's length.
  float t(float z) const { return (z - kTailRoot.z) / s.length; }
  float size(float t) const {
    constexpr float peak = 0.55f;
    // Swells from 0.3 at the tail root to 1 at the peak, where the other branch also gives 1. `t`
    // must not be negative: the sine would be too, and pow would return NaN.
    if (t < peak) return 0.3f + 0.7f * std::pow(std::sin(kPi / 2 * t / peak), 1.2f);
    float u = (t - peak) / (1 - peak);
    // The max guards pow against a cosine slightly below zero at the tip. A small snoutPoint is
    // blunt: halfway to the tip 0.35 keeps 0.89 of the size, 1.05 only 0.70.
    return std::pow(std::max(std::cos(u * kPi / 2), 0.0f), s.snoutPoint);
  }
  float centreY(float t) const { return s.girth * 0.14f * smooth(0.6f, 1.0f, t); }
  // The head's factor fades in between 0.7 and 0.95, so the trunk keeps its plain width: a
  // headWidth of 1.65 is fully 65% wider from 0.95 on.
  float halfWidth(float t) const { return s.width * (1 + (s.headWidth - 1) * smooth(0.7f, 0.95f, t)); }
  V3 point(float t, float angle, float scale = 1) const {
    // Angle 0 is the +x flank, pi / 2 the back, pi the -x flank and 3 pi / 2 the belly; `scale`
    // below 1 sinks the point under the skin, above 1 lifts it off.
    float f = size(t) * scale;
    float y = std::sin(angle) * s.girth * f;
    if (y < 0) y *= 0.8f;                                                     // a flatter belly
    float flatten = 1 - 0.35f * (s.headWidth - 1) * smooth(0.75f, 0.95f, t);  // a broad head is a flat one
    return {std::cos(angle) * halfWidth(t) * f, centreY(t) + y * flatten, z(t)};
  }
  V3 axis(float z) const { return {0, centreY(t(z)), z}; }
};

float hash(float x, float y) {
  float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
  return h - std::floor(h);
}

// How the markings darken the skin at a point of the back.
V3 skinMark(const SharkShape& s, V3 p) {
  float shade = 1;
  switch (s.marking) {
    case Marking::Stripes:
      // Taking the absolute x mirrors the slanted stripes on both flanks. They repeat every 2 pi /
      // 9 = 0.70 along z, and the threshold makes about a third of that dark.
      if (p.y > -0.05f && std::sin(p.z * 9.0f + std::abs(p.x) * 4) > 0.55f) shade = 0.55f;
      break;
    case Marking::Spots: {
      float cell = 0.16f;
      // Each square cell of 0.16 is light or plain as a whole, decided by its hash.
      float cx = std::floor(p.z / cell), cy = std::floor((p.y + std::abs(p.x)) / cell);
      if (hash(cx, cy) > 0.55f) shade = 1.35f;  // light spots: the skin tint is dark
      break;
    }
    case Marking::Saddle:
      if (p.y > 0.15f && p.z > -1.0f && p.z < 0.6f) shade = 0.6f;
      break;
    default: break;
  }
  return V3(std::min(shade, 1.5f));
}

// Gives count + 1 values with both ends included; `count` must be at least 1, or u divides by
// zero.
std::vector<float> stations(float from, float to, int count) {
  std::vector<float> t;
  for (int i = 0; i <= count; ++i) {
    float u = float(i) / float(count);
    t.push_back(from + (to - from) * u);
  }
  return t;
}

Mesh bodyPart(const Body& b, const std::string& name, const std::vector<float>& ts, float a0, float a1, int points,
              bool marked) {
  std::vector<std::vector<V3>> rings;
  for (float t : ts) {
    std::vector<V3> ring;
    // Both border angles are included and the loft stays open, so the back's edges fall at the
    // same angles as the belly's.
    for (int j = 0; j <= points; ++j) ring.push_back(b.point(t, a0 + (a1 - a0) * float(j) / float(points)));
    rings.push_back(ring);
  }
  Mesh m = loft(name, rings, false,
                [&](std::size_t i, std::size_t j) { return marked ? skinMark(b.s, rings[i][j]) : V3(1); });
  m.orientOutward([&](V3 c) { return b.axis(c.z); });
  return m;
}

// A tooth: a small double-sided triangle from `root`, pointing along `dir`.
void tooth(Mesh& m, V3 root, V3 dir, V3 along, float size, V3 color) {
  V3 a = root - along * size * 0.35f, c = root + along * size * 0.35f, tip = root + dir * size;
  // The two sides have vertices of their own, as they face opposite ways and cannot share a
  // normal.
  std::uint32_t ia = m.vertex(a, color), ib = m.vertex(tip, color), ic = m.vertex(c, color);
  m.triangle(ia, ib, ic);
  std::uint32_t ja = m.vertex(a, color), jb = m.vertex(tip, color), jc = m.vertex(c, color);
  m.triangle(ja, jc, jb);
}

std::vector<Mesh> head(const Body& b) {
  // The jaw starts where sharkModel ends the belly, so both must derive this value from the hinge
  // in the same way.
  const float hingeT = b.t(kJawHinge.z);
  const V3 mouth{0.45f, 0.12f, 0.14f};
  const V3 white{1, 1, 1};
  // The jaw: an outer shell over the front of the underside, an inner one (the mouth) behind it.
  auto ts = stations(hingeT, 0.97f, 8);
  std::vector<std::vector<V3>> outer, inner;
  for (float t : ts) {
    std::vector<V3> o, in;
    for (int j = 0; j <= 6; ++j) {
      float a = kPi + kSideAngle + (kPi - 2 * kSideAngle) * float(j) / 6.0f;
      // Stored relative to the hinge, since the jaw's node is placed there and opens by turning
      // about it.
      o.push_back(b.point(t, a) - kJawHinge);
      V3 p = b.point(t, a, 0.9f);
      // Depth below the rim is cut to 60%, which makes the mouth's floor shallower than the shell
      // around it.
      p.y = b.point(t, kPi + kSideAngle).y + (p.y - b.point(t, kPi + kSideAngle).y) * 0.6f;
      in.push_back(p - kJawHinge);
    }
    outer.push_back(o);
    inner.push_back(in);
  }
  Mesh jaw = loft("LowerJaw", outer, false, [](std::size_t, std::size_t) { return V3(1); });
  // The axis is known in body space, so the face's z goes there and the result comes back to the
  // jaw's space.
  jaw.orientOutward([&](V3 c) { return b.axis(c.z + kJawHinge.z) - kJawHinge; });
  Mesh gum = loft("Mouth", inner, false, [&](std::size_t, std::size_t) { return mouth; });
  // The reference point is below each face, the opposite of the roof's further down.
  gum.orientOutward([&](V3 c) { return c + V3(0, -1, 0); });  // faces up, into the mouth
  jaw.append(gum);
  // Lower teeth along the jaw's rim, pointing up.
  for (std::size_t i = 1; i + 1 < ts.size(); ++i)
    for (std::size_t side : {std::size_t(0), outer[i].size() - 1}) {
      // Pulls the root in a little from the skin. The loop skips the hinge and the front station,
      // leaving 7 teeth a side.
      V3 root = outer[i][side] * V3(0.93f, 1, 1);
      tooth(jaw, root, {0, 1, 0}, {0, 0, 1}, 0.07f, white);
    }
  // The roof of the mouth and the upper teeth, behind the closed jaw.
  std::vector<std::vector<V3>> roof;
  for (float t : ts) {
    std::vector<V3> ring;
    for (int j = 0; j <= 6; ++j) {
      float a = kPi + kSideAngle + (kPi - 2 * kSideAngle) * float(j) / 6.0f;
      V3 p = b.point(t, a, 0.95f);
      float rim = b.point(t, kPi + kSideAngle).y;
      // Keeps only 15% of the depth below the rim, so the roof is nearly flat and lies above the
      // jaw's inner shell.
      p.y = rim + (p.y - rim) * 0.15f;
      ring.push_back(p);
    }
    roof.push_back(ring);
  }
  Mesh teeth = loft("Teeth", roof, false, [&](std::size_t, std::size_t) { return mouth; });
  teeth.orientOutward([&](V3 c) { return c + V3(0, 1, 0); });  // faces down, into the mouth
  for (std::size_t i = 1; i + 1 < ts.size(); ++i)
    for (float a : {-kSideAngle, kPi + kSideAngle}) {
      V3 root = b.point(ts[i], a) * V3(0.93f, 1, 1);
      tooth(teeth, root, {0, -1, 0}, {0, 0, 1}, 0.08f, white);
    }
  // The order matters to sharkModel, which adds the jaw at the hinge and the teeth, built in body
  // space, at the origin.
  return {jaw, teeth};
}

Mesh eye(const Body& b, float side, const std::string& name) {
  const float t = 0.87f;
  // Subtracting the angle from pi mirrors it to the other flank at the same height.
  V3 p = b.point(t, side > 0 ? 0.45f : kPi - 0.45f, 1.0f);
  return blob(name, p, V3(0.055f, 0.055f, 0.06f), 8, V3(1));
}

Mesh gills(const Body& b) {
  Mesh all;
  all.name = "Gills";
  for (float side : {1.0f, -1.0f})
    for (int k = 0; k < 5; ++k) {
      float z = b.z(0.74f) - 0.075f * float(k);
      std::vector<std::vector<V3>> rings;
      for (float dz : {-0.012f, 0.012f}) {
        std::vector<V3> ring;
        for (int j = 0; j <= 3; ++j) {
          float a = -0.25f + 0.75f * float(j) / 3.0f;
          // At 1.02 of the body's size the slit stands just off the skin and is not buried in it.
          V3 p = b.point(b.t(z + dz), side > 0 ? a : kPi - a, 1.02f);
          ring.push_back(p);
        }
        rings.push_back(ring);
      }
      Mesh slit = loft("slit", rings, false, [](std::size_t, std::size_t) { return V3(1); });
      slit.orientOutward([&](V3 c) { return b.axis(c.z); });
      all.append(slit);
    }
  return all;
}

std::function<V3(V2)> finShade(const SharkShape& s, float tipFrom) {
  return [&s, tipFrom](V2 p) {
    // Distance is measured from the outline's origin, so the pelvics' huge `tipFrom` leaves them
    // without dark tips.
    if (s.marking == Marking::FinTips && glm::length(p) > tipFrom) return V3(0.3f);
    return V3(1);
  };
}

std::vector<Mesh> fins(const Body& b) {
  const SharkShape& s = b.s;
  std::vector<Mesh> out;
  // Dorsal: a swept triangle with a hollow trailing edge, on the back just ahead of the middle.
  {
    // The base follows the height but stops shrinking below a height of 0.5, so a low fin still
    // has a root 0.375 long.
    float h = s.dorsal, base = 0.75f * std::max(h, 0.5f);
    float zFront = 0.35f;
    // Set 0.06 below the back's surface so the root is sunk in the body. The outline's x runs
    // toward the tail from here.
    V3 origin{0, b.point(b.t(zFront), kPi / 2).y - 0.06f, zFront};
    std::vector<V2> outline = {
        {0, 0},   {base * 0.45f, h * 0.7f}, {base * 0.78f, h}, {base * 0.74f, h * 0.82f}, {base * 0.7f, h * 0.35f},
        {base, 0}};
    out.push_back(fin("DorsalFin", outline, origin, {0, 0, -1}, {0, 1, 0}, 0.07f, finShade(s, h * 0.75f)));
  }
  // Pectorals: long, swept back and angled down.
  for (float side : {-1.0f, 1.0f}) {
    float span = s.pectoral, chord = 0.42f;
    float t = b.t(0.45f);
    // The scale of 0.92 starts the fin inside the skin, which hides its root edge.
    V3 root = b.point(t, side > 0 ? -0.25f : kPi + 0.25f, 0.92f);
    V3 u = glm::normalize(V3(side * std::cos(0.45f), -std::sin(0.45f), 0));
    std::vector<V2> outline = {{0, 0},
                               {span * 0.7f, chord * 0.55f},
                               {span, chord * 0.95f},
                               {span * 0.9f, chord * 1.05f},
                               {span * 0.4f, chord * 0.95f},
                               {0, chord}};
    out.push_back(fin(side > 0 ? "PectoralFinR" : "PectoralFinL", outline, root, u, {0, 0, -1}, 0.06f,
                      finShade(s, span * 0.75f)));
  }
  // Pelvics: small, far back under the belly.
  for (float side : {-1.0f, 1.0f}) {
    // In proportion to the pectorals: a pectoral of 0.85 gives 0.28, one of 1.05 gives 0.35.
    float span = 0.28f * s.pectoral / 0.85f;
    V3 root = b.point(b.t(-0.55f), side > 0 ? -0.9f : kPi + 0.9f, 0.95f);
    V3 u = glm::normalize(V3(side * 0.6f, -0.8f, 0));
    std::vector<V2> outline = {{0, 0}, {span, 0.16f}, {span * 0.8f, 0.24f}, {0, 0.2f}};
    out.push_back(fin(side > 0 ? "PelvicFinR" : "PelvicFinL", outline, root, u, {0, 0, -1}, 0.04f, finShade(s, 1e9f)));
  }
  return out;
}

std::vector<Mesh> tail(const Body& b) {
  const SharkShape& s = b.s;
  std::vector<Mesh> out;
  // The stem (caudal peduncle) from the tail root back to the fin, in the tail's own space.
  std::vector<std::vector<V3>> rings;
  const float length = 0.6f;
  // The body's size at t = 0, so the stem begins at the height of the trunk it continues; it
  // narrows to 40% at the fin.
  const float r0 = b.size(0) * s.girth;
  for (int i = 0; i <= 5; ++i) {
    float u = float(i) / 5.0f;
    float r = r0 * (1 - 0.6f * u);
    std::vector<V3> ring;
    for (int j = 0; j < 10; ++j) {
      float a = 2 * kPi * float(j) / 10.0f;
      ring.push_back({std::cos(a) * r * (s.width / s.girth) * 0.75f, std::sin(a) * r, -length * u});
    }
    rings.push_back(ring);
  }
  Mesh stem = loft("TailStem", rings, true, [&](std::size_t i, std::size_t j) {
    // Adding the tail root puts the point in body space, so markings run on from the trunk. Points
    // below the middle are lightened.
    return skinMark(s, rings[i][j] + kTailRoot) * (rings[i][j].y < 0 ? 1.15f : 1.0f);
  });
  stem.orientOutward([](V3 c) { return V3(0, 0, c.z); });
  out.push_back(stem);
  // The crescent: a tall upper lobe and a shorter lower one.
  const V3 at{0, 0, -length + 0.08f};
  float up = s.tailUpper, low = s.tailLower;
  std::vector<V2> upper = {{-0.05f, -0.04f},       {up * 0.3f, up * 0.45f},  {up * 0.62f, up * 0.92f},
                           {up * 0.7f, up * 0.9f}, {up * 0.45f, up * 0.42f}, {0.3f, 0.05f}};
  std::vector<V2> lower = {
      {-0.05f, 0.04f}, {0.28f, 0}, {low * 0.55f, -low * 0.55f}, {low * 0.5f, -low * 0.85f}, {low * 0.3f, -low * 0.55f},
      {0.02f, -0.1f}};
  out.push_back(fin("TailFinUpper", upper, at, {0, 0, -1}, {0, 1, 0}, 0.07f, finShade(s, up * 0.7f)));
  out.push_back(fin("TailFinLower", lower, at, {0, 0, -1}, {0, 1, 0}, 0.07f, finShade(s, low * 0.7f)));
  return out;
}

}  // namespace

Model sharkModel(const SharkShape& shape) {
  Body b{shape};
  Model m;
  // `mesh` is copied into the model, not moved, so its name can still be read for the node.
  // Normals are computed here, once the mesh is complete.
  auto add = [&](Mesh mesh, int parent, V3 at = V3(0)) {
    mesh.computeNormals();
    m.meshes.push_back(mesh);
    m.nodes.push_back({mesh.name, at, parent, int(m.meshes.size() - 1)});
  };
  m.nodes.push_back({"Model", V3(0), -1, -1});
  const float hingeT = b.t(kJawHinge.z);
  // Both runs include t = 0.8, so Body and Snout meet on the same ring. The casts round down,
  // giving 27 and 6 steps.
  auto back = stations(0, kSnoutFrom, int(kStations * kSnoutFrom));
  auto snout = stations(kSnoutFrom, 1, int(kStations * (1 - kSnoutFrom)));
  add(bodyPart(b, "Body", back, -kSideAngle, kPi + kSideAngle, 12, true), 0);
  add(bodyPart(b, "Snout", snout, -kSideAngle, kPi + kSideAngle, 12, true), 0);
  // Runs on from the back's border around the underside, and stops at the hinge to leave the rest
  // to the jaw.
  add(bodyPart(b, "Belly", stations(0, hingeT, int(kStations * hingeT)), kPi + kSideAngle, 2 * kPi - kSideAngle, 6,
               false),
      0);
  add(eye(b, -1, "EyeL"), 0);
  add(eye(b, 1, "EyeR"), 0);
  add(gills(b), 0);
  auto mouthParts = head(b);
  add(mouthParts[1], 0);
  add(mouthParts[0], 0, kJawHinge);
  for (Mesh& f : fins(b)) add(f, 0);
  // Placed at the tail root, so turning this node swings the stem and both lobes together.
  m.nodes.push_back({"Tail", kTailRoot, 0, -1});
  const int tailNode = int(m.nodes.size() - 1);
  for (Mesh& t : tail(b)) add(t, tailNode);
  return m;
}

}  // namespace modelgen
