/*
 * Gathers tagged objects as they enter the trigger; the list is emptied at start and on request.
 */
#include "shark/BiteAttacker.h"

void BiteAttacker::describe(eng::TypeBuilder<BiteAttacker>& b) {
  b.field("Damage", &BiteAttacker::Damage)
      .field("preyList", &BiteAttacker::preyList)
      .op("ClearPreyList", &BiteAttacker::ClearPreyList);
}

void BiteAttacker::started() { preyList = {}; }

void BiteAttacker::triggerEnter(eng::Component& otherCollider) {
  eng::GameObject& other = otherCollider.gameObject();
  // Entries are not compared with earlier ones, so an object that enters twice is listed twice.
  if (other.compareTag("Prey")) preyList.emplace_back(&other);
}

void BiteAttacker::ClearPreyList() { preyList.clear(); }
