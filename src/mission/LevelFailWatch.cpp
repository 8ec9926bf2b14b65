/*
 * Checks on every update whether the level can still be won; if not, it stops the shark and hands
 * over to the mission controller's fail panel. The loss comes from the player object vanishing or
 * from escapes leaving too few swimmers. A finished level, won or lost, ends the checks.
 */
#include "mission/LevelFailWatch.h"

#include "engine/physics/Collider.h"
#include "mission/GamePlayController.h"
#include "mission/NamedLookup.h"
#include "state/Constant.h"

void LevelFailWatch::describe(eng::TypeBuilder<LevelFailWatch>& b) {
  b.field("escapees", &LevelFailWatch::escapees)
      .field("escapeLine", &LevelFailWatch::escapeLine)
      .field("player", &LevelFailWatch::player);
}

// Without this, a watch that was never given a player would take its empty reference for a dead
// shark.
void LevelFailWatch::started() { hadPlayer_ = static_cast<bool>(player); }

// Eaten prey switches its colliders off.
bool LevelFailWatch::edible(const eng::GameObject& prey) {
  for (eng::Collider* c : prey.getComponents<eng::Collider>())
    if (c->isEnabled()) return true;
  return false;
}

void LevelFailWatch::update() {
  if (failed_ || Constant::isGameOver || Constant::isLevelFail) return;
  if (hadPlayer_ && !player) {
    fail("The shark died");
    return;
  }
  if (escapees.empty()) return;
  int left = 0;
  for (const auto& ref : escapees) {
    eng::GameObject* swimmer = ref.get();
    if (!swimmer || !swimmer->activeInHierarchy() || !edible(*swimmer)) continue;
    if (swimmer->transform().localPosition().z >= escapeLine)
      escape(*swimmer);
    else
      ++left;
  }
  // With a target of 4 and 1 eaten, 3 are needed: 3 left plays on, 2 left fails. Inactive swimmers
  // are not counted as left, so requiring an escape keeps a level from failing before its swimmers
  // are switched on.
  const int needed = Constant::totalHunmanKill - Constant::currentHumanKill;
  if (escaped_ > 0 && left < needed) fail("Too many escaped");
}

void LevelFailWatch::escape(eng::GameObject& swimmer) {
  ++escaped_;
  log().line("Escaped: " + swimmer.name());
  // Inactive swimmers are skipped by the scan, so this one is counted as escaped only once.
  swimmer.setActive(false);
}

void LevelFailWatch::fail(const char* why) {
  failed_ = true;
  log().line(std::string("Level lost: ") + why);
  // The fail panel takes over: no HUD behind it and no shark swimming on under it.
  callFirstNamed(engine(), "InputControl", "OnStopSharkOnComplete");
  GamePlayController* mission = GamePlayController::Instance.get();
  if (!mission) return;
  for (eng::GameObject* covered : {mission->mainPanel.get(), mission->objectivePanel.get()})
    if (covered) covered->setActive(false);
  mission->OnFail();
}
