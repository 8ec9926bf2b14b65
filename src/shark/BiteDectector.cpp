#include "shark/BiteDectector.h"

#include "shark/EdibleMeat.h"
#include "shark/PlayerStats.h"

void BiteDectector::describe(eng::TypeBuilder<BiteDectector>& b) {
  b.field("Baiting", &BiteDectector::Baiting).field("BaitSqueezing", &BiteDectector::BaitSqueezing);
}

// The nearest shark above the jaw, so that a shark placed under a scene group still finds its own stats.
PlayerStats* BiteDectector::ownerStats() const { return gameObject().getComponentInParent<PlayerStats>(); }

void BiteDectector::started() { stats = ownerStats(); }

int BiteDectector::GetDamage() const {
  const PlayerStats* s = ownerStats();
  return s ? s->Damage : 0;
}

int BiteDectector::GetDamageWithSqueeze() const {
  const PlayerStats* s = ownerStats();
  return s ? s->DamageWithSqueeze : 0;
}

void BiteDectector::triggerEnter(eng::Component& otherCollider) {
  eng::GameObject& other = otherCollider.gameObject();
  if (!other.compareTag("Meat")) return;
  const auto* meat = other.getComponent<EdibleMeat>();
  if (!meat) return;
  if (stats) stats->AddHealt(meat->healthPoints());
  log().line("One peace of meath detected");
}
