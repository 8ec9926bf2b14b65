#include "FreeScenery.h"

#include "levelgen/WorldObjects.h"

namespace freegen {
namespace {

// The free-mode environment sits at (303, 96, 0): its water surface and the top of its sea floor.
constexpr float kX = 303;
constexpr float kWaterLine = 90;
constexpr float kFloorTop = 56;
constexpr const char* kName = "Scenery";

levelgen::V3 at(float dx, float y, float z) { return {kX + dx, y, z}; }

}  // namespace

Json buildScenery() {
  Json root = levelgen::object(kName);
  levelgen::WorldObjects o(std::string("/") + kName, root);
  // Around the spawn point, where a first look finds them: a crate adrift dead ahead (its diver dives
  // out of it), a chest and coin bags to either side, balloons and a boat of spectators further out.
  o.diverCrate(at(0, kWaterLine + 0.4f, -46));
  o.chest(at(-7, kWaterLine - 0.2f, -50), 30);
  o.coinBags(at(7, kWaterLine - 0.5f, -54), 3, {0, 0, 4});
  o.coinBags(at(-22, kWaterLine - 0.5f, -20), 2, {5, 0, 0}, true);
  o.balloons(at(14, kWaterLine - 0.5f, -38), 4, {3, 0, 2});
  o.audienceBoat("AudienceBoat", at(0, kWaterLine, -22), 18, 5);
  o.swimmingGirl(at(30, kWaterLine - 0.4f, -8), 16);
  o.scubaDiver(at(50, kWaterLine - 0.5f, 0), true);
  // Down on the reef.
  o.chest(at(-18, kFloorTop + 0.05f, -28), 15);
  o.diverCrate(at(10, kFloorTop + 1.3f, -30));
  o.diverHull(at(-40, kFloorTop + 1.2f, 24), 30);
  o.scubaDiver(at(-25, 68, 10));
  return root;
}

}  // namespace freegen
