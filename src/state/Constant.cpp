/*
 * Answers which levels are underwater from two short lists, clears the per-level part of the
 * shared state, and wraps object visibility and scene loading.
 */
#include "state/Constant.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace {
constexpr std::array<int, 6> kDeepSeaHunting{5, 6, 7, 13, 17, 18};
constexpr std::array<int, 4> kDeepSeaFun{4, 5, 8, 13};
}  // namespace

bool Constant::isDeepSeaHunting(int level) {
  return std::find(kDeepSeaHunting.begin(), kDeepSeaHunting.end(), level) != kDeepSeaHunting.end();
}

bool Constant::isDeepSeaFun(int level) {
  return std::find(kDeepSeaFun.begin(), kDeepSeaFun.end(), level) != kDeepSeaFun.end();
}

// CurrentLevelNo, fishSpeed, isFireStart and isPlayerMovingDown are not touched, so they carry
// over from one level to the next unless set elsewhere.
void Constant::resetLevelState() {
  totalHunmanKill = totalBirdsKill = totalRingCount = totalBoatDestoy = totalFishesEat = 0;
  currentHumanKill = currentBirdKill = currentRingCount = currentBoatDestroy = currentFishesEat = 0;
  RingCount = 0;
  TotalRing = 0;
  isGameOver = isGameComplete = isLevelFail = false;
  isTrailActive = false;
  isMoveToLevelSelection = false;
}

void Constant::ShowHideObject(eng::GameObject& object, bool visible) {
  object.engine().log().line("Object: " + object.name() + " Valaue: " + (visible ? "True" : "False"));
  object.setActive(visible);
}

// The shared state is not reset here; a level start needs its own call to resetLevelState().
void Constant::LoadSceneName(eng::Engine& engine, const std::string& name) { engine.scenes().load(name); }
