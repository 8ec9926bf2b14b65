#include "ads/AdsShownRandem.h"

#include "engine/store/Prefs.h"

void AdsShownRandem::created() {
  auto* prefs = engine().system<eng::Prefs>();
  number = prefs ? prefs->getInt("AdsCounter", 0) : 0;
  // This component never saves a value outside the rotation; one that is there anyway starts it over.
  if (number < 0 || number >= kRotation) number = 0;
  for (auto& object : adsObj)
    if (object) object->setActive(false);
  if (static_cast<size_t>(number) < adsObj.size() && adsObj[number]) adsObj[number]->setActive(true);
  number += 1;
  if (prefs) prefs->setInt("AdsCounter", number == kRotation ? 0 : number);
}
