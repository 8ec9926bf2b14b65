/*
 * Adds the ads manager and both ad display components to the caller's registry.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsCounter.h"
#include "ads/AdsShownRandem.h"
#include "ads/_AdsManager.h"

void registerAdsTypes(eng::TypeRegistry& types) {
  types.add<_AdsManager>();
  types.add<AdsCounter>();
  types.add<AdsShownRandem>();
}
