#include "LevelDressing.h"

#include "LevelGeometry.h"

namespace levelgen {
namespace {

// Heights at which things float on the surface, or lie on the deep floor, within reach of the shark.
constexpr float kBobbing = kWaterLine - 0.5f;
constexpr float kFloating = kWaterLine - 0.5f;
constexpr float kOnFloor = kDeepBottom + 0.05f;
constexpr float kCrateOnFloor = kDeepBottom + 1.3f;
constexpr float kHullOnFloor = kDeepBottom + 1.2f;

V3 surface(float dx, float y, float z) { return {kSurfaceOrigin.x + dx, y, z}; }
V3 deep(float dx, float y, float z) { return {kDeepOrigin.x + dx, y, z}; }

// On the way out from the spawn point, to the side of the line the shark takes first.
void surfacePickups(WorldObjects& o, int level) {
  o.coinBags(surface(-16, kFloating, -42), 3, {0, 0, 6}, level % 2 == 0);
  o.balloons(surface(16, kBobbing, -36), 2 + level % 3, {3, 0, 2});
  if (level % 3 == 0) o.chest(surface(-24, kFloating, -8), 30);
}

void deepPickups(WorldObjects& o, int level) {
  o.chest(deep(-22, kOnFloor, -30), 20);
  o.chest(deep(26, kOnFloor, 12), -35);
  o.coinBags(deep(8, kOnFloor, -44), 3, {4, 0, 0}, level % 2 == 1);
}

// In hunting levels 5 and 13 every eaten diver reveals the next ring of the chain: bonus rings that
// the level's ring target (0) does not need.
void bonusRingChain(WorldObjects& o) { o.ringChain(deep(0, 72, -30), 3, {10, -2, 14}); }

}  // namespace

void dressHuntingLevel(WorldObjects& o, int level, bool isDeep) {
  if (isDeep) {
    deepPickups(o, level);
    switch (level) {
      case 5:
      case 13:
        o.scubaDiver(deep(-20, 66, 15));
        o.scubaDiver(deep(22, 70, 25));
        o.diverCrate(deep(0, kCrateOnFloor, -12));
        if (level == 13) o.diverHull(deep(-34, kHullOnFloor, 30), 25);
        bonusRingChain(o);
        break;
      case 6:
      case 18: o.diverHull(deep(-18, kHullOnFloor, 22), -20); break;
      default: o.diverCrate(deep(-10, kCrateOnFloor, 30)); break;
    }
    return;
  }
  surfacePickups(o, level);
  switch (level) {
    case 1:
    case 2:
    case 12: o.swimmingGirl(surface(20, kWaterLine - 0.4f, -14), 16); break;
    case 4:
      o.audienceBoat("AudienceBoat", surface(0, kWaterLine, -24), 16, 5);
      o.audienceBoat("BeachAudienceBoat", surface(-30, kWaterLine, 100), 20, 5);
      break;
    case 8: o.boatAfterThirdKill(surface(0, kWaterLine, -22)); break;
    case 10:
    case 15:
    case 20:
      o.audienceBoat("AudienceBoat", surface(0, kWaterLine, -24), 16, 5);
      o.scubaDiver(surface(40, kWaterLine - 0.5f, -16), true);
      break;
    default: o.audienceBoat("AudienceBoat", surface(30, kWaterLine, -26), 12, 5); break;
  }
}

void dressFunLevel(WorldObjects& o, int level, bool isDeep) {
  if (isDeep) {
    deepPickups(o, level);
    if (level == 8) o.diverCrate(deep(-10, kCrateOnFloor, 30));
    return;
  }
  surfacePickups(o, level);
  if (level % 4 == 1) o.swimmingGirl(surface(-30, kWaterLine - 0.4f, 0), 14);
}

}  // namespace levelgen
