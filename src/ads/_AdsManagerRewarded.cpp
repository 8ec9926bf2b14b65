/*
 * Runs two parallel cycles, one for rewarded ads and one for rewarded interstitials, each with its
 * own slot, retry state and reward event. A failed load goes to the retry; a successful one resets
 * it and fills the slot. Closing the ad or failing to show it starts the next load. A show call
 * also restarts loading once the retries have run out.
 */
#include "ads/AdSlot.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"

void _AdsManager::RequestRewardedAd() {
  if (!sdk_) return;
  const std::string& unit = TestAds ? AdsUnitClass::_rewardedAdIdTest : AdsUnitClass::_rewardedAdId;
  // The slot is emptied before the load starts, so until the new ad arrives TryShowRewardedAd
  // finds nothing to show and returns false.
  destroyAd(_rewardedAd);
  sdk_->loadRewarded(unit, eng::AdRequest{}, [](std::optional<eng::RewardedAd> ad, std::optional<eng::AdError> error) {
    if (!ad || error) return retryLater(rewardedRetry_, "RetryRewardedAd", "The rewarded ad");
    rewardedRetry_.reset();
    if (!storeLoadedAd(_rewardedAd, *ad)) return;
    HandleRewaededAdClosed(*ad);
  });
}

void _AdsManager::HandleRewaededAdClosed(eng::RewardedAd& ad) {
  eng::FullScreenAdEvents events;
  events.closed = [] { RequestRewardedAd(); };
  events.showFailed = [](const eng::AdError&) { RequestRewardedAd(); };
  ad.setEvents(std::move(events));
}

void _AdsManager::ShowRewardedAd() { TryShowRewardedAd(); }

bool _AdsManager::TryShowRewardedAd() {
  // Only an empty slot with its retries used up starts a new load here; otherwise a request would
  // interfere with a retry still pending.
  if (!_rewardedAd && rewardedRetry_.exhausted()) {
    rewardedRetry_.reset();
    RequestRewardedAd();
  }
  if (!_rewardedAd || !_rewardedAd->canShow()) return false;
  // The reward is raised from the SDK's callback, so a true result means that the show was
  // started, not that a reward was earned.
  _rewardedAd->show([](const eng::AdReward&) { _rewardedAdReward.raise(); });
  return true;
}

void _AdsManager::RequestRewardedInterstitialAd() {
  if (!sdk_) return;
  const std::string& unit =
      TestAds ? AdsUnitClass::_rewardedInterstitalAdIdTest : AdsUnitClass::_rewardedInterstitalAdId;
  destroyAd(_rewardedInterstitialAd);
  sdk_->loadRewardedInterstitial(
      unit, eng::AdRequest{}, [](std::optional<eng::RewardedInterstitialAd> ad, std::optional<eng::AdError> error) {
        if (!ad || error)
          return retryLater(rewardedInterstitialRetry_, "RetryRewardedInterstitialAd", "The rewarded interstitial ad");
        rewardedInterstitialRetry_.reset();
        if (!storeLoadedAd(_rewardedInterstitialAd, *ad)) return;
        HandleRewardedInterstitialEvent(*ad);
      });
}

void _AdsManager::HandleRewardedInterstitialEvent(eng::RewardedInterstitialAd& ad) {
  eng::FullScreenAdEvents events;
  events.closed = [] { RequestRewardedInterstitialAd(); };
  events.showFailed = [](const eng::AdError&) { RequestRewardedInterstitialAd(); };
  ad.setEvents(std::move(events));
}

void _AdsManager::ShowRewardedInterstitialVideo() {
  // Restarts loading as TryShowRewardedAd does, but the caller gets no result to tell whether an
  // ad was shown.
  if (!_rewardedInterstitialAd && rewardedInterstitialRetry_.exhausted()) {
    rewardedInterstitialRetry_.reset();
    RequestRewardedInterstitialAd();
  }
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->canShow()) return;
  _rewardedInterstitialAd->show([](const eng::AdReward&) { _rewardedInterstitalAdReward.raise(); });
}
