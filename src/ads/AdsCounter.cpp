#include "ads/AdsCounter.h"

#include "engine/store/Prefs.h"

void AdsCounter::started() {
  eng::GameObject* first = gameObject().child(0);
  eng::GameObject* second = gameObject().child(1);
  if (first) first->setActive(false);
  if (second) second->setActive(false);
  if (auto* prefs = engine().system<eng::Prefs>()) {
    if (prefs->getInt("huntingMode", 0) == 1) {
      levelNumber = prefs->getInt("hLevelSelection", 1);
    } else if (prefs->getInt("funMode", 0) == 1) {
      levelNumber = prefs->getInt("fLevelSelection", 1);
    }
  }
  eng::GameObject* shown = levelNumber % 2 != 0 ? first : second;
  if (shown) shown->setActive(true);
}
