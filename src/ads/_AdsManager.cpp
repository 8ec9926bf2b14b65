/*
 * Starts the ads subsystem and holds the state its static operations share. The first manager to
 * start fetches the remote switches and listens for app state changes; a remote response with ads
 * enabled then starts the SDK, whose completion moves to the main thread and runs the first round
 * of requests. Until InitializeAds has run, sdk_ and log_ are null, and log lines are dropped.
 */
#include "ads/_AdsManager.h"

#include "ads/AdsPlatform.h"
#include "ads/AdsUnitClass.h"

// ---- class-wide state ----

void _AdsManager::resetClassWideState() {
  appOpenExpireTime = LocalTime::min();
  isAppOpenAds = true;
  for (TopBanner p : {TopBanner::Left, TopBanner::Right, TopBanner::Center})
    for (BannerSlot* slot : topSlots(p)) slot->reset();
  for (BannerSlot* slot : nativeSlots()) slot->reset();
  for (InterstitialSlot* slot : interstitialSlots()) slot->reset();
  bannerNo = 0;
  bannerNativeNo = 0;
  intersNo = 0;
  rewardInterBasedVideoNo = 0;
  _appOpenAd.reset();
  _rewardedInterstitialAd.reset();
  _rewardedAd.reset();
  _rewardedAdReward.clear();
  _rewardedInterstitalAdReward.clear();
  _adsEnabler = true;
  _testAdDisable = false;
  _bannerAdsEnabler = false;
  TestAds = false;
  _isInitialized = false;
  nativeRetry_ = {};
  rewardedRetry_ = {};
  rewardedInterstitialRetry_ = {};
  sdk_ = nullptr;
  log_ = nullptr;
  clock_ = nullptr;
  running_ = nullptr;
}

void _AdsManager::setLocalClock(LocalClock clock) { clock_ = std::move(clock); }

void _AdsManager::retryLater(AdRetry& retry, const char* op, const char* what) {
  // Leaves before nextDelay(), so no retry is used up when nobody is there to run it.
  if (!running_) return;
  if (auto delay = retry.nextDelay()) {
    running_->callLater(op, *delay);
    return;
  }
  logLine(std::string(what) + " failed " + std::to_string(AdRetry::kMaxRetries) +
          " retries; it is asked for again when the game next wants to show it");
}

_AdsManager::LocalTime _AdsManager::localNow() { return clock_ ? clock_() : std::chrono::system_clock::now(); }

void _AdsManager::logLine(const std::string& text) {
  if (log_) log_->line(text);
}

void _AdsManager::logError(const std::string& text) {
  if (log_) log_->error(text);
}

// ---- lifecycle ----

void _AdsManager::started() {
  // A manager that stops here keeps remote_ and appStateSdk_ null, so its destroyed() unregisters
  // nothing.
  if (running_ && running_.get() != this) return;
  running_ = this;
  FetchRemoteConfiguration();
  appStateSdk_ = engine().system<eng::AdsSdk>();
  if (appStateSdk_)
    appStateToken_ = appStateSdk_->addAppStateListener([this](eng::AppState state) { OnAppStateChanged(state); });
}

void _AdsManager::destroyed() {
  // The listener captured a bare `this`, so it must be removed before the component goes.
  if (appStateSdk_) appStateSdk_->removeAppStateListener(appStateToken_);
  // A response that arrives after the manager is gone must not reach it.
  if (remote_) remote_->removeListener(remoteToken_);
  appStateSdk_ = nullptr;
  remote_ = nullptr;
  // An idle second manager must not clear the reference to the one that is running.
  if (running_.get() == this) running_ = nullptr;
}

void _AdsManager::appPause(bool paused) {
  if (paused && runsOnIos()) isAppOpenAds = true;
}

// ---- remote switches ----

void _AdsManager::FetchRemoteConfiguration() {
  remote_ = engine().system<eng::RemoteConfig>();
  if (!remote_) return;
  // Registered before fetch(), so that even an immediate response is heard.
  remoteToken_ = remote_->onFetchCompleted([this](const eng::ConfigResponse& r) { ApplyRemoteConfiguration(r); });
  remote_->fetch();
}

void _AdsManager::ApplyRemoteConfiguration(const eng::ConfigResponse& response) {
  // A response of another origin leaves the switches as they are and does not start the SDK.
  if (response.origin != eng::ConfigOrigin::Remote) return;
  // A switch missing from the response counts as off, even though _adsEnabler starts out true.
  _adsEnabler = response.getBool("Ads_Enabler", false);
  _testAdDisable = response.getBool("TestAds_Enabler", false);
  _bannerAdsEnabler = response.getBool("Banner_Enabler", false);
  if (_adsEnabler) InitializeAds();
  TestAds = _testAdDisable;
}

// ---- start-up ----

void _AdsManager::InitializeAds() {
  eng::AdsSdk* sdk = engine().system<eng::AdsSdk>();
  if (!sdk) return;
  sdk_ = sdk;
  log_ = &log();
  sdk->setIosAppPauseOnBackground(true);
  sdk->setRaiseAdEventsOnMainThread(true);
  // The manager is handed on as a Ref, not as `this`, because it may be destroyed before the SDK
  // completes.
  sdk->initialize([sdk, log = log_, manager = eng::Ref<_AdsManager>(this)](const eng::AdsInitStatus& status) {
    HandleInitCompleteAction(*sdk, *log, manager, status);
  });
}

void _AdsManager::HandleInitCompleteAction(eng::AdsSdk& sdk, eng::Log& log, eng::Ref<_AdsManager> manager,
                                           const eng::AdsInitStatus&) {
  // The debug log is not thread-safe, so the line is written on the main thread with the rest.
  sdk.runOnMainThread([&log, manager] {
    log.line("Initialization complete.");
    // Resolved only here, on the main thread; if the manager has gone, the line above is still
    // logged but nothing is requested.
    if (_AdsManager* m = manager.get()) m->startSequence("AdsRequestSend");
  });
}

// Spaces the requests 0.1 seconds apart: the app-open ad goes out after about 0.1 seconds and the
// rewarded ad, the seventh, after about 0.7. The rewarded interstitial is not requested here.
eng::Sequence _AdsManager::AdsRequestSend() {
  co_await eng::wait(0.1);
  RequestAppOpenAd();
  co_await eng::wait(0.1);
  RequestNativeBannerAd();
  co_await eng::wait(0.1);
  RequestBannerAdLeft();
  co_await eng::wait(0.1);
  RequestBannerAdRight();
  co_await eng::wait(0.1);
  RequestBannerAdCenter();
  co_await eng::wait(0.1);
  RequestInterstitialAd(false);
  co_await eng::wait(0.1);
  RequestRewardedAd();
}
