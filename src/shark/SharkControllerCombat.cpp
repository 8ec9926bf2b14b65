// The attack, the attack window and being bitten, of SharkController.
#include "engine/input/Input.h"
#include "shark/SharkController.h"

namespace {

constexpr double kBiteGuardSeconds = 0.2;
constexpr double kCarrySeconds = 0.2;

}  // namespace

void SharkController::Attacking() {
  if (isWhaleShark) {
    absorb(engine().system<eng::Input>());
    return;
  }
  const int variant = random().range(0, attackAnimation + 1);
  if (!sharkAnim) return;
  sharkAnim->setTrigger("isAttackingTrigger");
  sharkAnim->setInteger("attackIndex", variant);
}

// Hold to absorb, judged from the input of the frame in which the shark is called: one press absorbs
// for at most `timeAbsorbing` seconds.
void SharkController::absorb(const eng::Input* input) {
  if (!input) return;
  const float now = static_cast<float>(time().time());
  if (input->keyDown("space") || input->pointerDown()) {
    timeStartAbsorb = now;
    log().line("Absorbing");
  } else if ((input->keyUp("space") || input->pointerUp()) && sharkAnim) {
    sharkAnim->setBool("isAttacking", false);
  }
  if (!(input->key("space") || input->pointerHeld()) || !sharkAnim) return;
  sharkAnim->setBool("isAttacking", true);
  if (now - timeStartAbsorb > timeAbsorbing) sharkAnim->setBool("isAttacking", false);
}

void SharkController::setJawOpen(bool open) {
  if (biteDetector) biteDetector->setActive(open);
}

void SharkController::setMouthOpen(bool open) {
  if (meatDetector) meatDetector->setActive(open);
}

void SharkController::AttackEvent() {
  setJawOpen(true);
  if (biteDetector)
    if (auto* jaw = biteDetector->getComponent<BiteDectector>()) jaw->Baiting = true;
  setMouthOpen(true);
}

void SharkController::AttackSharkWhale() { setMouthOpen(true); }

void SharkController::AttackSqueeze() {
  setJawOpen(true);
  if (biteDetector)
    if (auto* jaw = biteDetector->getComponent<BiteDectector>()) jaw->BaitSqueezing = true;
}

void SharkController::DisableAttack() {
  setJawOpen(false);
  if (biteDetector)
    if (auto* jaw = biteDetector->getComponent<BiteDectector>()) {
      jaw->Baiting = false;
      jaw->BaitSqueezing = false;
    }
  setMouthOpen(false);
}

void SharkController::triggerEnter(eng::Component& otherCollider) {
  eng::GameObject& other = otherCollider.gameObject();
  if (!other.compareTag("BiteDetector") || beenBiteFlag) return;
  // One bite is handled per jaw closing: the jaw usually overlaps several of this shark's colliders.
  beenBiteFlag = true;
  cancelCalls("ResetBeenBite");
  callLater("ResetBeenBite", kBiteGuardSeconds);
  attackerOb = other.getComponent<BiteDectector>();
  if (allowParentToAttacker) ParentToAttacker();
  if (isInmortal || !attackerOb || !sharkStats) return;
  if (attackerOb->Baiting)
    sharkStats->ReduceHealt(attackerOb->GetDamage());
  else if (attackerOb->BaitSqueezing)
    sharkStats->ReduceHealt(attackerOb->GetDamageWithSqueeze());
}

void SharkController::ResetBeenBite() { beenBiteFlag = false; }

// Only an attacker at least as heavy as this shark can carry it off, and then only when the draw says
// it holds on.
void SharkController::ParentToAttacker() {
  if (!attackerOb || !sharkStats) return;
  eng::GameObject& jaw = attackerOb->gameObject();
  const auto* attackerStats = jaw.getComponentInParent<PlayerStats>();
  if (!attackerStats || sharkStats->Weight > attackerStats->Weight) return;
  stickToBiteFlag = random().value() > chanceToLetGo;
  if (!stickToBiteFlag) return;
  const auto* attacker = jaw.getComponentInParent<SharkController>();
  if (!attacker || !attacker->biteParent) return;
  eng::GameObject* holder = attacker->biteParent.get();
  gameObject().setParent(holder, true);
  // Refused when the holder hangs below this shark; then there is nothing to let go of.
  if (gameObject().parent() == holder) callLater("DisableParenting", kCarrySeconds);
}

void SharkController::DisableParenting() { gameObject().setParent(nullptr, true); }
