#include "world/RingCalaculate.h"

#include <string>

#include "mission/GamePlayController.h"

void RingCalaculate::describe(eng::TypeBuilder<RingCalaculate>& b) {
  b.field("totalChild", &RingCalaculate::totalChild)
      .field("ringCollections", &RingCalaculate::ringCollections)
      .field("index", &RingCalaculate::index)
      .op("OnNextChildActive", &RingCalaculate::OnNextChildActive);
}

void RingCalaculate::started() {
  // The mission's kill counter belongs to levels with a ring chain: it shows once the chain runs.
  if (GamePlayController* mission = GamePlayController::Instance.get(); mission && mission->lblKill)
    mission->lblKill->gameObject().setActive(true);
  totalChild = static_cast<int>(ringCollections.size());
  for (const auto& ring : ringCollections)
    if (ring) ring->setActive(false);
  OnNextChildActive();
  log().line("Number==" + std::to_string(totalChild));
  log().line("Index==" + std::to_string(index));
}

void RingCalaculate::OnNextChildActive() {
  // `totalChild` is scene data until start; the list bounds the chain whatever it says.
  if (index >= totalChild || index >= static_cast<int>(ringCollections.size())) return;
  // A ring already collected and removed leaves its place in the chain empty.
  if (eng::GameObject* ring = ringCollections[static_cast<size_t>(index)].get()) {
    ring->setActive(true);
    log().line(ring->name());
  }
  ++index;
}
