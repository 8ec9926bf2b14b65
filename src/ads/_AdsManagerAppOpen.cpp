/*
 * Keeps one app-open ad in a slot and shows it when the app comes to the foreground. A successful
 * load fills the slot, sets the expiry time and attaches the handlers; closing the ad, or failing
 * to show it, requests the next one, so the cycle feeds itself.
 */
#include "ads/AdSlot.h"
#include "ads/AdsPlatform.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"

void _AdsManager::OnAppStateChanged(eng::AppState state) {
  if (state == eng::AppState::Foreground) ShowAppOpenAd();
}

bool _AdsManager::IsAppOpenAdAvailable() {
  // The comparison is strict: an ad stored at time T counts as available only before T +
  // APPOPEN_TIMEOUT, and no longer at that moment itself.
  return _appOpenAd && _appOpenAd->canShow() && localNow() < appOpenExpireTime;
}

void _AdsManager::RequestAppOpenAd() {
  if (!sdk_) return;
  const std::string& unit = TestAds ? AdsUnitClass::_appOpenAdIdTest : AdsUnitClass::_appOpenAdId;
  destroyAd(_appOpenAd);
  sdk_->loadAppOpen(unit, eng::ScreenOrientation::LandscapeLeft, eng::AdRequest{},
                    [](std::optional<eng::AppOpenAd> ad, std::optional<eng::AdError> error) {
                      if (!ad || error) return;
                      if (!storeLoadedAd(_appOpenAd, *ad)) return;
                      appOpenExpireTime = localNow() + APPOPEN_TIMEOUT;
                      HandleAppOpenEvents(*ad);
                    });
}

void _AdsManager::HandleAppOpenEvents(eng::AppOpenAd& ad) {
  eng::FullScreenAdEvents events;
  events.closed = [] { RequestAppOpenAd(); };
  events.showFailed = [](const eng::AdError&) { RequestAppOpenAd(); };
  ad.setEvents(std::move(events));
}

void _AdsManager::ShowAppOpenAd() {
  if (!adsPlatformGate()) return;
  if (IsAppOpenAdAvailable() && _appOpenAd->canShow()) _appOpenAd->show();
}

void _AdsManager::ShowAppOpenAds_1() {
  if (!adsPlatformGate()) return;
  if (_appOpenAd && _appOpenAd->canShow()) _appOpenAd->show();
}
