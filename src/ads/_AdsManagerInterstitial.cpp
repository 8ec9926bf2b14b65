/*
 * Loads interstitials in three tiers with a slot each, and shows the first one held. Closing an ad
 * drops it and reloads at the same tier. A failed show, or a show call with every slot empty,
 * clears the slots and requests the next tier. A failed load does not move the tier by itself.
 */
#include "ads/AdSlot.h"
#include "ads/AdsPlatform.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"

namespace {

const std::string& liveInterstitialId(int tier) {
  const std::string* ids[] = {&AdsUnitClass::_interstitialAdIdHigh, &AdsUnitClass::_interstitialAdIdMedium,
                              &AdsUnitClass::_interstitialAdIdOptimize};
  return *ids[tier];
}

}  // namespace

std::array<_AdsManager::InterstitialSlot*, 3> _AdsManager::interstitialSlots() {
  return {&_interstitial0, &_interstitial1, &_interstitial2};
}

void _AdsManager::RequestInterstitialAd(bool isIternShow) {
  if (intersNo < 0 || intersNo > 2) return;
  if (!sdk_) return;
  int k = intersNo;
  const std::string& unit = TestAds ? AdsUnitClass::_interstitialAdIdTest : liveInterstitialId(k);
  destroyAd(*interstitialSlots()[k]);
  sdk_->loadInterstitial(unit, eng::AdRequest{},
                         [k](std::optional<eng::InterstitialAd> ad, std::optional<eng::AdError> error) {
                           if (!ad || error) return;
                           if (!storeLoadedAd(*interstitialSlots()[k], *ad)) return;
                           HandleInterstialAdClosed(*ad);
                         });
  if (isIternShow) ShowInterstitial();
}

void _AdsManager::HandleInterstialAdClosed(eng::InterstitialAd& ad) {
  eng::FullScreenAdEvents events;
  events.paid = [](const eng::AdValue& value) {
    logLine("Interstitial ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  };
  // The id is copied into the handler, which runs long after this call's reference to the ad may
  // have ended.
  events.closed = [id = ad.id()] {
    // A shown ad cannot show again. Left in a slot other than the current tier's, it would be the
    // first filled slot at every later show, and no interstitial would ever show again.
    dropInterstitial(id);
    RequestInterstitialAd(false);
    if (runsOnIos()) isAppOpenAds = true;
  };
  events.showFailed = [](const eng::AdError&) { OnRequestInterstialAgaing(); };
  ad.setEvents(std::move(events));
}

void _AdsManager::dropInterstitial(eng::AdId ad) {
  for (InterstitialSlot* slot : interstitialSlots())
    if (*slot && (*slot)->id() == ad) destroyAd(*slot);
}

void _AdsManager::ShowInterstitial() {
  if (!adsPlatformGate()) return;
  if (!_adsEnabler) return;
  for (InterstitialSlot* slot : interstitialSlots()) {
    if (!*slot) continue;
    // The first filled slot decides: when its ad cannot show, the call ends without trying the
    // later slots or changing the tier.
    if ((*slot)->canShow()) (*slot)->show();
    return;
  }
  OnRequestInterstialAgaing();
}

void _AdsManager::OnRequestInterstialAgaing() {
  // From 2 this wraps to 0. A value out of range stays as it is, and the request below then
  // returns early, leaving all slots empty.
  if (intersNo >= 0 && intersNo <= 2) intersNo = (intersNo + 1) % 3;
  for (InterstitialSlot* slot : interstitialSlots()) destroyAd(*slot);
  RequestInterstitialAd(false);
}
