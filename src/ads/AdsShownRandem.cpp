#include "ads/AdsShownRandem.h"

#include "engine/store/Prefs.h"
#include "state/SavedKeys.h"

void AdsShownRandem::created() {
  auto* prefs = engine().system<eng::Prefs>();
  number = prefs ? saved::read(*prefs, saved::kAdsCounter) : 0;
  // This component never saves a value outside the rotation; one that is there anyway starts it over.
  if (number < 0 || number >= kRotation) number = 0;
  for (auto& object : adsObj)
    if (object) object->setActive(false);
  if (static_cast<size_t>(number) < adsObj.size() && adsObj[number]) adsObj[number]->setActive(true);
  number += 1;
  if (prefs) saved::write(*prefs, saved::kAdsCounter, number == kRotation ? 0 : number);
}
