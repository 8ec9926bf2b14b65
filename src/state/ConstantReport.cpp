/*
 * Copies the live class-wide state into a JSON object, a snapshot that does not follow later
 * changes.
 */
#include "state/ConstantReport.h"

#include "state/Constant.h"

nlohmann::json constantAsJson() {
  // The JSON library makes an object here because each inner list is a pair that starts with a
  // string; one entry of another shape would turn the whole value into an array. A new field of
  // Constant must be added by hand.
  return {
      {"CurrentLevelNo", Constant::CurrentLevelNo},
      {"totalHunmanKill", Constant::totalHunmanKill},
      {"totalBirdsKill", Constant::totalBirdsKill},
      {"totalRingCount", Constant::totalRingCount},
      {"totalBoatDestoy", Constant::totalBoatDestoy},
      {"totalFishesEat", Constant::totalFishesEat},
      {"currentHumanKill", Constant::currentHumanKill},
      {"currentBirdKill", Constant::currentBirdKill},
      {"currentRingCount", Constant::currentRingCount},
      {"currentBoatDestroy", Constant::currentBoatDestroy},
      {"currentFishesEat", Constant::currentFishesEat},
      {"RingCount", Constant::RingCount},
      {"TotalRing", Constant::TotalRing},
      {"isGameOver", Constant::isGameOver},
      {"isGameComplete", Constant::isGameComplete},
      {"isLevelFail", Constant::isLevelFail},
      {"isTrailActive", Constant::isTrailActive},
      {"isMoveToLevelSelection", Constant::isMoveToLevelSelection},
      {"fishSpeed", Constant::fishSpeed},
      {"isFireStart", Constant::isFireStart},
      {"isPlayerMovingDown", Constant::isPlayerMovingDown},
  };
}
