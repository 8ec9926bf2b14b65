/*
 * Generates scenery prefabs by scattering rocks, plants and beach pieces at random over the
 * rectangles a SceneryPlan gives, then writes them out as JSON. The plan's seed starts one Draws
 * stream, which scatterFloor uses first and scatterBeach continues. Changing a count or adding a
 * draw therefore shifts everything placed after it, beach included. The three plan functions hold
 * the numbers for each environment, and those must agree with that environment's floor, water and
 * shore heights.
 */
#include "SceneryScatter.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace levelgen {

namespace {

constexpr const char* kScenery = "models/scenery.glb";

// splitmix64: the same numbers from the same seed on every platform and library.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  float unit() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return float(z >> 40) / float(1ull << 24);
  }
  float range(float a, float b) { return a + (b - a) * unit(); }
  // Truncation gives 0 to n - 1, for example 0.6 with n = 4 gives 2.4 and so 2. The min keeps the
  // index inside the table whatever the rounding does; n must be at least 1.
  int pick(int n) { return std::min(int(unit() * float(n)), n - 1); }

 private:
  std::uint64_t state_;
};

struct Tint {
  float r, g, b;
};

Tint operator*(Tint t, float k) { return {t.r * k, t.g * k, t.b * k}; }

// Rotation and scale are written only when they differ from 0 and 1. One factor scales all three
// axes, so a mesh keeps its proportions.
Json piece(const std::string& name, const std::string& mesh, V3 at, float yaw, float scale, Tint tint,
           const char* stand = "sphere") {
  Json o = object(name, at);
  if (yaw != 0) o["rotation"] = vec({0, yaw, 0});
  if (scale != 1) o["scale"] = vec({scale, scale, scale});
  addComponent(o, component("MeshRenderer", {{"primitive", stand},
                                             {"color", Json::array({tint.r, tint.g, tint.b})},
                                             {"model", kScenery},
                                             {"mesh", mesh}}));
  return o;
}

// The braces fix the order of the draws: x is taken from the stream before z.
V3 within(Draws& d, const Area& a, float y) { return {d.range(a.x0, a.x1), y, d.range(a.z0, a.z1)}; }

void scatterFloor(Json& root, const SceneryPlan& p, Draws& d) {
  static constexpr std::array<Tint, 4> kStone = {
      {{0.5f, 0.49f, 0.47f}, {0.44f, 0.43f, 0.45f}, {0.56f, 0.52f, 0.45f}, {0.38f, 0.4f, 0.42f}}};
  static constexpr std::array<Tint, 4> kCoral = {
      {{0.95f, 0.45f, 0.5f}, {0.98f, 0.62f, 0.3f}, {0.7f, 0.45f, 0.85f}, {0.95f, 0.85f, 0.55f}}};
  static constexpr std::array<const char*, 4> kRocks = {"Rock1", "Rock2", "Rock3", "RockSlab"};
  Json floor = object("Floor");
  for (int i = 0; i < p.rocks; ++i) {
    const float size = d.range(1.2f, 4.5f);
    // A rock sinks by a fifth of its size so that it looks embedded: size 4 goes 0.8 below the
    // floor's top. The size has to be drawn first for this.
    V3 at = within(d, p.floor, p.floorY - size * 0.2f);
    // The tone multiplies each colour channel, so at 0.45 a stone's red of 0.5 becomes 0.225.
    // Floor pieces are dimmed this way, while beach pieces keep their full colour.
    addChild(floor, piece("Rock", kRocks[std::size_t(d.pick(4))], at, d.range(0, 360), size,
                          kStone[std::size_t(d.pick(4))] * p.tone));
  }
  for (int i = 0; i < p.tufts; ++i)
    addChild(floor, piece("Weed", "Weed2", within(d, p.floor, p.floorY), d.range(0, 360), d.range(0.8f, 1.8f),
                          Tint{d.range(0.7f, 0.95f), d.range(0.85f, 1.0f), d.range(0.6f, 0.8f)} * p.tone));
  for (int i = 0; i < p.kelp; ++i)
    addChild(floor, piece("Kelp", "Weed1", within(d, p.floor, p.floorY), d.range(0, 360), d.range(0.6f, 1.6f),
                          Tint{d.range(0.8f, 1.0f), d.range(0.8f, 0.95f), 0.65f} * p.tone));
  for (int i = 0; i < p.corals; ++i) {
    // About two corals in five are fans. The choice is kept in a variable because the mesh and the
    // size range both depend on it.
    const bool fan = d.unit() < 0.4f;
    addChild(floor, piece("Coral", fan ? "Coral2" : "Coral1", within(d, p.floor, p.floorY), d.range(0, 360),
                          fan ? d.range(2, 3.5f) : d.range(1.5f, 3), kCoral[std::size_t(d.pick(4))] * p.tone));
  }
  addChild(root, std::move(floor));
}

// Foam washes up and back; bands of slightly different periods never move as one.
Json foamBand(V3 at, float period) {
  // The band moves 2.2 along z in the first 45% of the period and takes the rest to return: with a
  // period of 4, it turns at 1.8. The last key equals the first, so the loop restarts without a
  // jump.
  const Json keys = Json::array(
      {{{"t", 0}, {"v", {0, 0, 0}}}, {{"t", period * 0.45f}, {"v", {0, 0, 2.2f}}}, {{"t", period}, {"v", {0, 0, 0}}}});
  const Json wash = {{"name", "Wash"},
                     {"length", period},
                     {"wrap", "loop"},
                     {"tracks", Json::array({{{"path", "Band"}, {"keys", keys}}})}};
  // The holder carries the place on the shore and the animation moves only its child, so the keys
  // can be offsets from zero. The track's path must match the child's name, "Band".
  Json holder = object("Foam", at);
  addComponent(holder, component("LegacyAnimation",
                                 {{"clip", "Wash"}, {"playAutomatically", true}, {"clips", Json::array({wash})}}));
  Json band = object("Band");
  addComponent(band, component("MeshRenderer", {{"primitive", "plane"},
                                                {"color", Json::array({1, 1, 1, 0.7f})},
                                                {"model", kScenery},
                                                {"mesh", "ShoreFoam"}}));
  addChild(holder, std::move(band));
  return holder;
}

void scatterBeach(Json& root, const SceneryPlan& p, Draws& d) {
  Json beach = object("Beach");
  // Bands are spaced 100 apart and run 50 past the sand on both sides: sand from -200 to 200 gets
  // six, at -250, -150 and so on up to 250.
  for (float x = p.sand.x0 - 50; x <= p.sand.x1 + 50; x += 100)
    addChild(beach, foamBand({x, p.waterY + 0.22f, p.shoreZ - 1.5f}, d.range(4.2f, 5.6f)));
  for (int i = 0; i < p.palms; ++i) {
    const bool tall = d.unit() < 0.5f;
    addChild(beach, piece("Palm", tall ? "Palm1" : "Palm2", within(d, p.sand, p.sandY), d.range(0, 360),
                          d.range(0.85f, 1.25f), {d.range(0.9f, 1.0f), 1.0f, d.range(0.85f, 1.0f)}, "cylinder"));
  }
  for (int i = 0; i < p.parasols; ++i) {
    // Parasols keep to the first 25 units of sand, the strip nearest the sea; palms may stand
    // anywhere on it.
    Area front{p.sand.x0, p.sand.x1, p.sand.z0, p.sand.z0 + 25};
    addChild(beach, piece("Parasol", "Umbrella", within(d, front, p.sandY), d.range(0, 360), 1, {1, 1, 1}, "cone"));
  }
  // Boulders where the sand meets the sea, half in the water.
  for (int i = 0; i < p.palms / 2; ++i) {
    const float size = d.range(1.5f, 3.5f);
    V3 at{d.range(p.sand.x0, p.sand.x1), p.waterY - size * 0.15f, p.shoreZ + d.range(2, 10)};
    addChild(beach, piece("Boulder", i % 2 ? "Rock2" : "Rock3", at, d.range(0, 360), size, {0.5f, 0.48f, 0.45f}));
  }
  addChild(root, std::move(beach));
}

}  // namespace

// The floor must be scattered before the beach to keep existing layouts, as both consume the same
// stream.
Json sceneryPrefab(const SceneryPlan& plan) {
  Draws d(plan.seed);
  Json root = object(plan.name);
  scatterFloor(root, plan, d);
  if (plan.beach) scatterBeach(root, plan, d);
  return Json{{"root", root}};
}

// The surface environment: water at 1, the floor's top at -23, the shore's slope meeting the water at
// z 262 and the sand's top at 4.5 from z 275.
SceneryPlan surfaceScenery() {
  // Fields not named here, such as tone, keep the defaults declared in SceneryPlan. The sand
  // rectangle starts at z 288, beyond the slope, so that palms and parasols stand on level ground
  // at sandY.
  return {.name = "SurfaceScenery",
          .seed = 11,
          .floorY = -23,
          .floor = {-160, 160, -150, 140},
          .rocks = 14,
          .tufts = 26,
          .kelp = 8,
          .corals = 6,
          .beach = true,
          .waterY = 1,
          .shoreZ = 262,
          .sandY = 4.5f,
          .sand = {-200, 200, 288, 370},
          .palms = 12,
          .parasols = 4};
}

// The deep sea: floor top at -45 inside walls 121 out.
SceneryPlan deepScenery() {
  // The scatter area stops at 110, which leaves 11 units between a piece's origin and the walls.
  return {.name = "DeepScenery",
          .seed = 23,
          .floorY = -45,
          .tone = 0.45f,
          .floor = {-110, 110, -110, 110},
          .rocks = 16,
          .tufts = 28,
          .kelp = 14,
          .corals = 22};
}

// Free mode: water at -6, the floor's top at -40, the shore meeting the water at z 371, sand at -2.
SceneryPlan freeModeScenery() {
  // The sand rectangle begins 21 units behind the shoreline, which keeps palms and parasols out of
  // the water.
  return {.name = "FreeModeScenery",
          .seed = 37,
          .floorY = -40,
          .floor = {-200, 200, -200, 250},
          .rocks = 18,
          .tufts = 28,
          .kelp = 10,
          .corals = 12,
          .beach = true,
          .waterY = -6,
          .shoreZ = 371,
          .sandY = -2,
          .sand = {-250, 250, 392, 470},
          .palms = 12,
          .parasols = 5};
}

bool writeSceneryPrefab(const std::string& assets, const std::string& file, const SceneryPlan& plan) {
  // The "prefabs" folder must already exist, since opening a stream creates no directories. An
  // existing file of that name is replaced.
  const auto out = std::filesystem::path(assets) / "prefabs" / file;
  std::ofstream f(out, std::ios::binary | std::ios::trunc);
  f << sceneryPrefab(plan).dump(1) << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only at the
  // end, such as on a full disk. A failed open reaches the same branch, because the stream stays
  // in its failed state.
  f.close();
  if (!f) {
    std::cerr << "could not write " << out.string() << '\n';
    return false;
  }
  std::cout << "wrote " << out.string() << '\n';
  return true;
}

}  // namespace levelgen
