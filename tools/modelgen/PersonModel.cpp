/*
 * Builds the swimmers and the diver out of tubes, blobs and fins, each mesh hung on a joint node.
 * The two public functions choose a Build, create a root joint in a ModelParts and pass both to
 * addPerson, which adds the torso, head, arms and legs. Meshes are modelled around their own
 * joint, with y up and z forward, so the joint positions alone place them on the body. A parent
 * has to be added before its children, because a node names its parent by the index that joint
 * returned.
 */
#include "PersonModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PreyShapes.h"

namespace modelgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRound = 8;  // points around a trunk or a head
constexpr int kLimb = 6;   // around an arm or a leg
const V3 kDark{0.08f, 0.08f, 0.09f};

// Filled by position in swimmerModel and diverModel, so reordering the fields changes what those
// lists mean.
struct Build {
  bool female = false;
  // Selects both the downward foot in leg and the flippers in addPerson.
  bool pointedToes = false;
  float limb = 1;  // thickness of arms and legs
};

// One horizontal section of a trunk: height, half width, half depth and how far forward its middle is.
struct Slice {
  float y, rx, rz, forward;
};

// `grow` scales the half widths and depths only; height and forward offset stay, so a grown band
// still follows the body beneath it.
std::vector<Section> slices(const std::vector<Slice>& list, float grow = 1) {
  std::vector<Section> out;
  for (const Slice& s : list) out.push_back(acrossY({0, s.y, s.forward}, s.rx * grow, s.rz * grow));
  return out;
}

// The slices must run upward in height, since band looks for its edges between neighbours. Heights
// are in the torso joint's space.
std::vector<Slice> torsoSlices(bool female) {
  if (female)
    return {{-0.2f, 0.12f, 0.1f, 0},        {-0.12f, 0.172f, 0.118f, -0.005f}, {0.17f, 0.13f, 0.098f, 0.005f},
            {0.34f, 0.168f, 0.13f, 0.025f}, {0.46f, 0.18f, 0.105f, 0.005f},    {0.55f, 0.14f, 0.088f, 0},
            {0.61f, 0.05f, 0.05f, 0.005f},  {0.7f, 0.045f, 0.046f, 0.01f}};
  return {{-0.2f, 0.13f, 0.1f, 0},         {-0.12f, 0.165f, 0.115f, 0},  {0.18f, 0.15f, 0.105f, 0.005f},
          {0.34f, 0.185f, 0.12f, 0.015f},  {0.46f, 0.2f, 0.115f, 0.01f}, {0.55f, 0.16f, 0.095f, 0},
          {0.61f, 0.056f, 0.055f, 0.005f}, {0.7f, 0.05f, 0.05f, 0.01f}};
}

// Trunks and tops: a band over the torso between two heights, a little outside it.
Mesh band(const std::string& name, bool female, float from, float to, float grow) {
  std::vector<Slice> around;
  const auto body = torsoSlices(female);
  for (std::size_t i = 0; i + 1 < body.size(); ++i) {
    const Slice& a = body[i];
    const Slice& b = body[i + 1];
    // Each edge is interpolated in the interval that holds it; the half-open test makes a height
    // shared by two intervals match once. For the man's top, 0.27 lies between 0.18 and 0.34, so t
    // is 0.5625 and the half width 0.15 + 0.035 * 0.5625 = 0.17 before `grow`.
    for (float y : {from, to})
      if (y >= a.y && y < b.y) {
        float t = (y - a.y) / (b.y - a.y);
        around.push_back(
            {y, a.rx + (b.rx - a.rx) * t, a.rz + (b.rz - a.rz) * t, a.forward + (b.forward - a.forward) * t});
      }
    // Strict on both sides, as a slice lying exactly on an edge has already come in through the
    // interpolation.
    if (a.y > from && a.y < to) around.push_back(a);
  }
  // The edges are tested before the slice that opens the interval, so the man's top arrives as
  // 0.27, 0.42, 0.34 and would fold back on itself unsorted.
  std::sort(around.begin(), around.end(), [](const Slice& p, const Slice& q) { return p.y < q.y; });
  return tube(name, slices(around, grow), kRound);
}

// The first and last slices have no size, so the head runs to a point at chin and crown and gets
// no caps.
Mesh face(const Build& b) {
  const float w = b.female ? 0.94f : 1.0f;
  Mesh m = tube("Face",
                slices({{-0.145f, 0, 0, 0.03f},
                        {-0.12f, 0.06f * w, 0.065f, 0.025f},
                        {-0.05f, 0.1f * w, 0.108f, 0.005f},
                        {0.05f, 0.106f * w, 0.112f, -0.005f},
                        {0.13f, 0.075f * w, 0.08f, -0.01f},
                        {0.162f, 0, 0, -0.01f}}),
                kRound);
  for (float side : {-1.0f, 1.0f})
    m.append(blob("Eye", {side * 0.04f * w, 0.015f, 0.104f}, {0.02f, 0.014f, 0.012f}, 4, kDark));
  m.append(tube("Nose", {acrossZ({0, 0, 0.1f}, 0.02f, 0.03f), acrossZ({0, -0.024f, 0.132f}, 0, 0)}, 4, V3(0.97f)));
  return m;
}

// Hair over the top and back of the head, its edge high on the forehead and low on the nape.
Mesh hairCap(const std::string& name) {
  const V3 centre{0, 0.012f, -0.008f}, radii{0.114f, 0.158f, 0.124f};
  constexpr int around = 8, up = 3;
  std::vector<std::vector<V3>> rings;
  for (int k = 0; k <= up; ++k) {
    std::vector<V3> ring;
    for (int j = 0; j < around; ++j) {
      float lon = 2 * kPi * float(j) / float(around);  // 0 at the forehead
      // In degrees above the middle of the head: 12 + 30 = 42 at the forehead, 12 - 30 = -18 at
      // the nape.
      float edge = (12 + 30 * std::cos(lon)) * kPi / 180;
      // Every column climbs from its own edge to the pole in equal steps (42, 58, 74, 90 at the
      // forehead), so the last ring shrinks to one point and closes the cap.
      float lat = edge + (kPi / 2 - edge) * float(k) / float(up);
      ring.push_back(centre + radii * V3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)));
    }
    rings.push_back(ring);
  }
  Mesh m = loft(name, rings, true, [](std::size_t, std::size_t) { return V3(1); });
  m.orientOutward([&](V3) { return centre; });
  return m;
}

// Carries a cap of its own, so it covers the head without the Hair mesh.
Mesh longHair() {
  Mesh m = hairCap("LongHair");
  m.append(tube("Tail", slices({{0.04f, 0.1f, 0.07f, -0.06f}, {-0.2f, 0.09f, 0.04f, -0.105f}, {-0.3f, 0, 0, -0.1f}}),
                kRound));
  return m;
}

// An arm hanging from the shoulder, the hand at its end; `side` is -1 for the left.
Mesh arm(const Build& b, float side, const std::string& name) {
  const float r = b.limb, len = b.female ? 0.95f : 1.0f;
  // Shortens heights only: a woman's arm ends at -0.635 * 0.95 = -0.603, while its thickness comes
  // from `limb`.
  auto at = [&](float y, float z) { return V3(0, y * len, z); };
  Mesh m = tube(name,
                {acrossY(at(0.02f, 0), 0.04f * r, 0.04f * r), acrossY(at(-0.04f, 0), 0.058f * r, 0.058f * r),
                 acrossY(at(-0.28f, 0), 0.043f * r, 0.041f * r), acrossY(at(-0.47f, 0.015f), 0.032f * r, 0.03f * r),
                 acrossY(at(-0.53f, 0.02f), 0.024f * r, 0.045f * r), acrossY(at(-0.61f, 0.025f), 0.02f * r, 0.038f * r),
                 acrossY(at(-0.635f, 0.022f), 0.014f * r, 0.03f * r)},
                kLimb);
  // The shift moves the whole arm, not just the hand: +0.005 in x on the left, -0.005 on the
  // right.
  for (V3& p : m.positions) p.x -= side * 0.005f;  // hands a touch closer to the body
  return m;
}

// The top section lies 0.06 above the hip joint, at -0.09 in body height, and so overlaps the
// torso, which reaches down to -0.2. The foot joins the same mesh and turns with the leg; its size
// does not follow `limb`.
Mesh leg(const Build& b, const std::string& name) {
  const float r = b.limb;
  Mesh m = tube(name,
                {acrossY({0, 0.06f, 0}, 0.07f * r, 0.07f * r), acrossY({0, -0.02f, 0}, 0.088f * r, 0.09f * r),
                 acrossY({0, -0.38f, 0.005f}, 0.052f * r, 0.055f * r),
                 acrossY({0, -0.5f, -0.008f}, 0.056f * r, 0.062f * r), acrossY({0, -0.76f, 0}, 0.034f * r, 0.036f * r)},
                kLimb);
  if (b.pointedToes)
    m.append(tube("Foot",
                  {acrossY({0, -0.75f, 0}, 0.036f, 0.04f), acrossY({0, -0.84f, 0.012f}, 0.042f, 0.026f),
                   acrossY({0, -0.93f, 0.005f}, 0, 0)},
                  kLimb));
  else
    m.append(tube("Foot",
                  {acrossZ({0, -0.765f, -0.05f}, 0.034f, 0.03f), acrossZ({0, -0.78f, 0.05f}, 0.042f, 0.024f),
                   acrossZ({0, -0.79f, 0.145f}, 0, 0)},
                  kLimb));
  return m;
}

// A flipper: a blade on from the pointed foot, split at its tip, darker at the rim.
Mesh flipper(const std::string& name) {
  const std::vector<V2> outline = {{-0.045f, 0},   {-0.06f, 0.1f}, {-0.1f, 0.36f}, {-0.07f, 0.42f}, {0, 0.37f},
                                   {0.07f, 0.42f}, {0.1f, 0.36f},  {0.06f, 0.1f},  {0.045f, 0}};
  // The outline's y runs down the leg from -0.8, which puts the tips near -1.22. Corners beyond
  // 0.3 are darkened, leaving the four nearest the foot light.
  return fin(name, outline, {0, -0.8f, 0.01f}, {1, 0, 0}, {0, -1, 0}, 0.035f,
             [](V2 p) { return V3(p.y > 0.3f ? 0.7f : 1.0f); });
}

void addPerson(ModelParts& parts, const Build& b, int root, bool mask) {
  const int torso = parts.joint("Torso", V3(0), root);
  parts.part(tube("TorsoMesh", slices(torsoSlices(b.female)), kRound), torso);
  parts.part(band("Top", b.female, 0.27f, 0.42f, 1.05f), torso);
  if (b.female)
    parts.part(band("Trunks", true, -0.2f, -0.05f, 1.04f), torso);
  else
    parts.part(band("Trunks", false, -0.2f, 0.07f, 1.06f), torso);
  const int head = parts.joint("Head", kHeadJoint, root);
  parts.part(face(b), head);
  parts.part(hairCap("Hair"), head);
  parts.part(longHair(), head);
  if (mask) parts.part(blob("Mask", {0, 0.018f, 0.1f}, {0.088f, 0.042f, 0.04f}, 8, V3(1)), head);
  const V3 shoulderL{-kShoulderR.x, kShoulderR.y, kShoulderR.z}, hipL{-kHipR.x, kHipR.y, kHipR.z};
  // The joint is created while the arguments are evaluated, so its index exists before the arm's
  // node refers to it.
  parts.part(arm(b, -1, "ArmLMesh"), parts.joint("ArmL", shoulderL, root));
  parts.part(arm(b, 1, "ArmRMesh"), parts.joint("ArmR", kShoulderR, root));
  const int legL = parts.joint("LegL", hipL, root);
  const int legR = parts.joint("LegR", kHipR, root);
  parts.part(leg(b, "LegLMesh"), legL);
  parts.part(leg(b, "LegRMesh"), legR);
  if (b.pointedToes) {
    parts.part(flipper("FinL"), legL);
    parts.part(flipper("FinR"), legR);
  }
}

}  // namespace

Model swimmerModel(bool female) {
  ModelParts parts;
  // take moves the model out of `parts`, so it has to be the last call.
  addPerson(parts, {female, false, female ? 0.88f : 1.0f}, parts.joint("Model", V3(0)), false);
  return parts.take();
}

Model diverModel() {
  ModelParts parts;
  addPerson(parts, {false, true, 1.05f}, parts.joint("Body", V3(0)), true);
  // Without a parent the tank becomes a second root beside Body and does not inherit Body's
  // transform.
  const int tank = parts.joint("AirTank", kTankOnBack);
  parts.part(tube("Tank",
                  slices({{-0.3f, 0, 0, 0},
                          {-0.29f, 0.07f, 0.07f, 0},
                          {-0.26f, 0.1f, 0.1f, 0},
                          {0.22f, 0.1f, 0.1f, 0},
                          {0.27f, 0.07f, 0.07f, 0},
                          {0.3f, 0.03f, 0.03f, 0},
                          {0.34f, 0.025f, 0.025f, 0}}),
                  kRound),
             tank);
  // Starts at 0.33, just under the neck's end at 0.34, and is wider than the neck, so it hides the
  // cap there.
  Mesh valve = tube("Valve", slices({{0.33f, 0.032f, 0.032f, 0}, {0.4f, 0.032f, 0.032f, 0}}), 6);
  valve.append(blob("Knob", {0, 0.38f, 0.05f}, {0.03f, 0.03f, 0.015f}, 4, V3(1)));
  parts.part(valve, tank);
  return parts.take();
}

}  // namespace modelgen
