/*
 * Adds score, feedback and mission counting to a bite that the base class accepts. Everything
 * after takeBite in the trigger therefore runs once per prey. Removal is left to the base class,
 * which pulls the prey in over later physics steps.
 */
#include "world/EdibleHuman.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "state/AudioManager.h"
#include "state/Constant.h"
#include "world/RingCalaculate.h"
#include "world/SavedMode.h"
#include "world/WorldFeedback.h"

void EdibleHuman::describe(eng::TypeBuilder<EdibleHuman>& b) {
  b.inherit<Edible>().field("dieSound", &EdibleHuman::dieSound);
}

// List order is priority: with the second and fourth flags set, only the second parameter is
// turned on. No bool is cleared, so a pose from an earlier call stays set.
void EdibleHuman::applyFirstPose(std::initializer_list<Pose> poses) {
  if (!anim) return;
  for (const Pose& pose : poses) {
    if (!pose.flag) continue;
    anim->setBool(pose.parameter, true);
    return;
  }
}

void EdibleHuman::triggerEnter(eng::Component& otherCollider) {
  if (!takeBite(otherCollider)) return;
  world::vibrate(engine());
  world::feelBite(engine());
  world::showScorePopup("+100");
  countKill();
  eng::GameObject& self = gameObject();
  world::disableFirst<eng::CapsuleCollider>(self);
  world::disableFirst<eng::BoxCollider>(self);
  // Looks the animator up afresh, as a bite can come before anim has been filled.
  if (auto* own = self.getComponent<eng::Animator>()) own->setBool("isIdle", true);
  if (world::preyRevealsRings(engine()))
    if (auto* chain = engine().findFirst<RingCalaculate>()) chain->OnNextChildActive();
}

void EdibleHuman::countKill() {
  // The sound manager may be absent; the counters rise all the same. "Man" and "Girl" share one
  // counter, birds have their own.
  AudioManager* sound = AudioManager::_Instance.get();
  const eng::GameObject& self = gameObject();
  if (self.compareTag("Man")) {
    if (sound) sound->OnMaleDieSound(self.transform().position());
    ++Constant::currentHumanKill;
  } else if (self.compareTag("Girl")) {
    if (sound) sound->OnFemaleDieSound(self.transform().position());
    ++Constant::currentHumanKill;
  } else if (self.compareTag("Bird")) {
    if (sound) sound->OnBirtDieSound(self.transform().position());
    ++Constant::currentBirdKill;
  }
}
