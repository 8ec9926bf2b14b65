/*
 * Hides both children before showing one, so no more than one is active afterwards whatever the
 * scene had set.
 */
#include "ads/AdsCounter.h"

#include "engine/store/Prefs.h"
#include "state/SelectedMode.h"

void AdsCounter::started() {
  eng::GameObject* first = gameObject().child(0);
  eng::GameObject* second = gameObject().child(1);
  if (first) first->setActive(false);
  if (second) second->setActive(false);
  if (auto* prefs = engine().system<eng::Prefs>()) {
    if (selectedMode(*prefs) == SelectedMode::Hunting) {
      levelNumber = saved::read(*prefs, saved::kHuntingLevel);
    } else if (selectedMode(*prefs) == SelectedMode::Fun) {
      levelNumber = saved::read(*prefs, saved::kFunLevel);
    }
  }
  // Tested against 0 because a negative odd level gives -1; level 7 shows the first child.
  eng::GameObject* shown = levelNumber % 2 != 0 ? first : second;
  if (shown) shown->setActive(true);
}
