/*
 * Takes each trigger contact with the tagged mouth as one strike: feedback and sound, then the
 * loss of health, then a shorter bar or the break-up, and last the mouth's own effect. Between
 * strikes the state is kept in tHealth.
 */
#include "world/ColliderWithShark.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "world/Destructible.h"
#include "world/FloatText.h"
#include "world/WorldFeedback.h"

void ColliderWithShark::describe(eng::TypeBuilder<ColliderWithShark>& b) {
  b.field("healthBar", &ColliderWithShark::healthBar)
      .field("clip", &ColliderWithShark::clip)
      .field("tHealth", &ColliderWithShark::tHealth)
      .field("cHealth", &ColliderWithShark::cHealth);
}

void ColliderWithShark::triggerEnter(eng::Component& otherCollider) {
  eng::GameObject& other = otherCollider.gameObject();
  log().line("Inter in Collision.......1.....");
  log().line("Game Object=====" + other.name());
  if (!other.compareTag(kMouthTag)) return;
  world::feelStrike(engine());

  if (auto* sound = gameObject().getComponent<eng::AudioSource>()) sound->playOneShot(clip);
  // From the default 100, the first strike leaves 40 and shrinks the bar; the second gives -20 and
  // breaks the object. Exactly 0 breaks it too.
  tHealth -= kStrikeDamage;
  if (tHealth > 0) {
    log().line("Health===" + floatText(tHealth));
    shrinkBar();
  } else {
    breakApart();
  }

  // The mouth's second child is its strike effect.
  if (other.childCount() >= 2)
    if (auto* strike = other.child(1)->getComponent<eng::ParticleSystem>()) strike->play();
}

void ColliderWithShark::shrinkBar() {
  eng::GameObject* bar = healthBar ? healthBar->child(0) : nullptr;
  if (!bar) return;
  eng::Vec3 scale = bar->transform().localScale();
  // The step is fixed and does not follow tHealth: a bar 1 deep drops to 0.4.
  scale.z -= kBarStep;
  bar->transform().setLocalScale(scale);
}

void ColliderWithShark::breakApart() {
  eng::GameObject& self = gameObject();
  if (auto* box = self.getComponent<eng::BoxCollider>()) box->setEnabled(false);
  // Only the children are hidden; the object itself stays, because Destructible runs its clean-up
  // sequence on it.
  for (const auto& child : self.children()) child->setActive(false);
  if (auto* destructible = self.getComponent<Destructible>()) destructible->Explode();
}
