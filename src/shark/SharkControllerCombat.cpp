// The attack, the attack window and being bitten, of SharkController.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "shark/SharkController.h"

namespace {

constexpr double kBiteGuardSeconds = 0.2;
constexpr double kCarrySeconds = 0.2;
// Prey this close in front of the mouth is taken when the jaw snaps, so steering roughly at a swimmer
// is enough: the mouth trigger alone needs a near-exact hit.
constexpr float kBiteReachMetres = 3.5f;
constexpr float kBiteHalfAngleDegrees = 35.0f;
constexpr const char* kPreyTags[] = {"Man", "Girl", "Bird"};

bool withinBiteCone(const eng::Vec3& mouth, const eng::Vec3& facing, const eng::Vec3& prey) {
  const eng::Vec3 toPrey = prey - mouth;
  const float distance = glm::length(toPrey);
  if (distance > kBiteReachMetres) return false;
  if (distance < 1e-4f) return true;
  const float cosLimit = std::cos(glm::radians(kBiteHalfAngleDegrees));
  return glm::dot(toPrey / distance, facing) >= cosLimit;
}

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
  biteWithinReach();
}

// Delivers the mouth's trigger to prey inside the bite cone, as if the mouth had reached them: the
// prey's own kill path claims it, counts it and pulls it in, and claims it only once.
void SharkController::biteWithinReach() {
  eng::GameObject* mouth = meatDetector.get();
  if (!mouth) return;
  auto* mouthCollider = mouth->getComponent<eng::Collider>();
  if (!mouthCollider) return;
  const eng::Vec3 mouthAt = mouth->transform().position();
  const eng::Vec3 facing = transform().forward();
  for (const char* tag : kPreyTags)
    for (eng::GameObject* prey : engine().findAllWithTag(tag)) {
      if (!prey->activeInHierarchy() || prey->destroyPending()) continue;
      if (!withinBiteCone(mouthAt, facing, prey->transform().position())) continue;
      const auto& components = prey->components();
      for (size_t i = 0; i < components.size(); ++i) components[i]->triggerEnter(*mouthCollider);
    }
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
