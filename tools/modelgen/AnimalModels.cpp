/*
 * Assembles a bird and a fish from tubes, blobs and thin fins hung on named joints. Each model
 * starts with a root joint that carries the body; the bird's wings and the fish's tail get joints
 * of their own below it, with their meshes built around the joint's origin so that they turn about
 * their root. The length runs along z, with the head at the positive end.
 */
#include "AnimalModels.h"

#include <array>
#include <cmath>
#include <numbers>

#include "PreyShapes.h"

namespace modelgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const V3 kDark{0.08f, 0.08f, 0.09f};

std::vector<Section> alongZ(std::initializer_list<std::array<float, 4>> list) {
  std::vector<Section> out;
  // Entries read z, y, rx, ry: the place along the body, the height of the centre, then the two
  // radii. x is 0 throughout, so the shapes are centred left to right.
  for (const auto& [z, y, rx, ry] : list) out.push_back(acrossZ({0, y, z}, rx, ry));
  return out;
}

// A wing spreading from its joint to the side `side` (-1 left), swept back, dark towards the tip.
Mesh wing(const std::string& name, float side) {
  const std::vector<V2> outline = {{0, 0.12f},     {0.3f, 0.13f},   {0.48f, 0.1f},   {0.58f, 0.05f},  {0.76f, -0.05f},
                                   {0.62f, -0.1f}, {0.48f, -0.13f}, {0.36f, -0.14f}, {0.12f, -0.16f}, {0, -0.14f}};
  // The outline's first coordinate runs outwards from the joint and its second forwards along z,
  // so a side of -1 mirrors the wing. Points past 0.55, such as those at 0.58, 0.62 and 0.76, drop
  // to 0.22.
  return fin(name, outline, V3(0), {side, 0, 0}, {0, 0, 1}, 0.035f,
             [](V2 p) { return V3(p.x > 0.55f ? 0.22f : 1.0f); });
}

}  // namespace

Model birdModel() {
  ModelParts parts;
  const int model = parts.joint("Model", V3(0));
  parts.part(tube("Body",
                  alongZ({{-0.3f, 0.02f, 0.03f, 0.02f},
                          {-0.2f, 0.0f, 0.08f, 0.065f},
                          {-0.06f, -0.01f, 0.13f, 0.12f},
                          {0.08f, 0.0f, 0.125f, 0.115f},
                          {0.2f, 0.04f, 0.08f, 0.08f},
                          {0.27f, 0.08f, 0.05f, 0.055f}}),
                  8),
             model);
  parts.part(blob("Head", {0, 0.1f, 0.31f}, {0.075f, 0.075f, 0.09f}, 8, V3(1)), model);
  // Starts at z = 0.37, inside the head, which reaches 0.31 + 0.09 = 0.40, so no gap shows. The
  // last section has zero radii and closes the beak to a point.
  parts.part(
      tube("Beak", alongZ({{0.37f, 0.09f, 0.022f, 0.026f}, {0.45f, 0.085f, 0.012f, 0.014f}, {0.49f, 0.072f, 0, 0}}), 5),
      model);
  parts.part(blob("EyeL", {-0.06f, 0.125f, 0.35f}, V3(0.018f), 4, V3(1)), model);
  parts.part(blob("EyeR", {0.06f, 0.125f, 0.35f}, V3(0.018f), 4, V3(1)), model);
  parts.part(wing("WingLMesh", -1), parts.joint("WingL", {-kWingR.x, kWingR.y, kWingR.z}, model));
  parts.part(wing("WingRMesh", 1), parts.joint("WingR", kWingR, model));
  const std::vector<V2> fan = {{-0.04f, 0}, {-0.1f, 0.15f}, {0, 0.12f}, {0.1f, 0.15f}, {0.04f, 0}};
  parts.part(fin("Tail", fan, {0, 0.02f, -0.26f}, {1, 0, 0}, {0, 0, -1}, 0.03f, [](V2) { return V3(1); }), model);
  return parts.take();
}

Model fishModel() {
  ModelParts parts;
  const int model = parts.joint("Model", V3(0));
  const auto body = alongZ({{0.29f, -0.01f, 0, 0},
                            {0.25f, 0, 0.035f, 0.06f},
                            {0.17f, 0, 0.065f, 0.105f},
                            {0.05f, 0, 0.08f, 0.125f},
                            {-0.06f, 0, 0.07f, 0.11f},
                            {-0.15f, 0, 0.048f, 0.072f}});
  constexpr float seam = 0.35f;  // below the flank's middle, where the pale belly starts
  // Shades by height: y = 0 lies in the thin stripe from -0.019 to 0.009 and gets 0.55, y = 0.1 on
  // the back gets 0.8, and y = 0.05 stays at 1.
  auto flank = [](V3 p) { return V3(std::abs(p.y + 0.005f) < 0.014f ? 0.55f : p.y > 0.08f ? 0.8f : 1.0f); };
  // Covers pi + 0.7 of the circle, and the belly takes the remaining pi - 0.7 from the same
  // sections, so the two meet along the seam.
  Mesh back = tubeArc("Body", body, 10, -seam, kPi + seam, flank);
  // The fins become part of the back's mesh, so they have to be appended before it is handed to
  // parts.
  back.append(fin("Dorsal", {{0, 0}, {0.05f, 0.07f}, {0.16f, 0.06f}, {0.2f, 0}}, {0, 0.11f, 0.1f}, {0, 0, -1},
                  {0, 1, 0}, 0.015f, [](V2) { return V3(0.8f); }));
  for (float side : {-1.0f, 1.0f})
    back.append(fin("Pectoral", {{0, 0}, {0.09f, 0.05f}, {0.08f, -0.01f}}, {side * 0.07f, -0.04f, 0.12f}, {0, 0, -1},
                    glm::normalize(V3(side, -0.6f, 0)), 0.01f, [](V2) { return V3(0.8f); }));
  parts.part(back, model);
  parts.part(tubeArc("Belly", body, 6, kPi + seam, 2 * kPi - seam, [](V3) { return V3(1); }), model);
  parts.part(blob("EyeL", {-0.056f, 0.035f, 0.19f}, {0.012f, 0.02f, 0.02f}, 4, V3(1)), model);
  parts.part(blob("EyeR", {0.056f, 0.035f, 0.19f}, {0.012f, 0.02f, 0.02f}, 4, V3(1)), model);
  // The tail's mesh holds the rear of the body too: it is painted back up to the body's colour.
  const int tail = parts.joint("Tail", kFishTail, model);
  Mesh rear = tube("Fin", alongZ({{0.04f, 0, 0.056f, 0.085f}, {-0.08f, 0, 0.03f, 0.045f}, {-0.15f, 0, 0.018f, 0.03f}}),
                   8, [](V3) { return V3(1.2f); });
  // The fork begins 0.1 behind the joint, within the rear tube that runs to 0.15, so its root is
  // hidden.
  const std::vector<V2> fork = {{0.1f, 0.02f},  {0.27f, 0.15f},  {0.3f, 0.13f}, {0.22f, 0},
                                {0.3f, -0.13f}, {0.27f, -0.15f}, {0.1f, -0.02f}};
  rear.append(fin("Caudal", fork, V3(0), {0, 0, -1}, {0, 1, 0}, 0.02f, [](V2) { return V3(1); }));
  parts.part(rear, tail);
  return parts.take();
}

}  // namespace modelgen
