#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "ads/AdRetry.h"
#include "ads/RewardedAdReward.h"
#include "ads/RewardedInterstitialAdReward.h"
#include "engine/ads/AdsSdk.h"
#include "engine/core/Core.h"
#include "engine/remoteconfig/RemoteConfig.h"

// The game's advertising: remote switches, start-up requests, app-open ads, banners, the interstitial
// waterfall and rewarded ads. All advertising state is class-wide, so it outlives scene changes; the
// component only starts the subsystem. Every handler runs on the main thread: the manager tells the
// SDK so before starting it.
class _AdsManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "_AdsManager";
  static void describe(eng::TypeBuilder<_AdsManager>& b) {
    b.sequence("AdsRequestSend", &_AdsManager::AdsRequestSend)
        .op("RetryNativeBanner", &_AdsManager::RetryNativeBanner)
        .op("RetryRewardedAd", &_AdsManager::RetryRewardedAd)
        .op("RetryRewardedInterstitialAd", &_AdsManager::RetryRewardedInterstitialAd);
  }

  using LocalTime = std::chrono::system_clock::time_point;
  using LocalClock = std::function<LocalTime()>;

  // ---- class-wide state, with its start values ----
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
  static inline LocalTime appOpenExpireTime = LocalTime::min();
  static inline bool isAppOpenAds = true;
  static inline std::optional<eng::BannerView> _bannerLeft0, _bannerLeft1, _bannerLeft2;
  static inline std::optional<eng::BannerView> _bannerRight0, _bannerRight1, _bannerRight2;
  static inline std::optional<eng::BannerView> _bannerCenter0, _bannerCenter1, _bannerCenter2;
  static inline std::optional<eng::BannerView> _bannerNativeView0, _bannerNativeView1, _bannerNativeView2;
  static inline std::optional<eng::InterstitialAd> _interstitial0, _interstitial1, _interstitial2;
  static inline int bannerNo = 0;
  static inline int bannerNativeNo = 0;
  static inline int intersNo = 0;
  static inline int rewardInterBasedVideoNo = 0;
  static inline std::optional<eng::AppOpenAd> _appOpenAd;
  static inline std::optional<eng::RewardedInterstitialAd> _rewardedInterstitialAd;
  static inline std::optional<eng::RewardedAd> _rewardedAd;
  static inline RewardedAdReward _rewardedAdReward;
  static inline RewardedInterstitialAdReward _rewardedInterstitalAdReward;
  static inline bool _adsEnabler = true;
  static inline bool _testAdDisable = false;
  static inline bool _bannerAdsEnabler = false;
  static inline bool TestAds = false;
  static inline bool _isInitialized = false;
  // Failed loads are retried with a growing delay, up to a cap, until the ad is next wanted.
  static inline AdRetry nativeRetry_;
  static inline AdRetry rewardedRetry_;
  static inline AdRetry rewardedInterstitialRetry_;

  // Back to the start values of a fresh process, every subscriber gone (tests). Ads held are dropped
  // without calls to the SDK, which may no longer exist.
  static void resetClassWideState();
  // The local date and time that the app-open window is measured in (tests and replays).
  static void setLocalClock(LocalClock clock);

  _AdsManager() = default;
  // A copy is a fresh manager: the subscriptions of the original stay with it.
  _AdsManager(const _AdsManager& other) : eng::Component(other) {}

  void started() override;
  void destroyed() override;
  void appPause(bool paused) override;

  // ---- start-up and app-open ads ----
  void OnAppStateChanged(eng::AppState state);
  static bool IsAppOpenAdAvailable();
  static void RequestAppOpenAd();
  static void ShowAppOpenAd();
  static void ShowAppOpenAds_1();
  eng::Sequence AdsRequestSend();

  // ---- banners ----
  static void RequestBannerAdLeft();
  static void RequestBannerAdRight();
  static void RequestBannerAdCenter();
  static void ShowBannerLeft();
  static void ShowBannerRight();
  static void ShowBannerCenter();
  static void HideBannerLeft();
  static void HideBannerRight();
  static void HideBannerCenter();
  static void DestroyBannerLeft();
  static void DestroyBannerRight();
  static void DestroyBannerCenter();
  static void RequestNativeBannerAd();
  static void ShowNativeAds();
  static void HideNativeAds();
  static void DestroyNativeAd();

  // ---- interstitials ----
  static void RequestInterstitialAd(bool isIternShow);
  static void ShowInterstitial();
  static void OnRequestInterstialAgaing();

  // ---- rewarded ads ----
  static void RequestRewardedAd();
  static void ShowRewardedAd();
  // ShowRewardedAd that tells whether a video started: false when none was ready.
  static bool TryShowRewardedAd();
  static void RequestRewardedInterstitialAd();
  static void ShowRewardedInterstitialVideo();
  // The delayed retries, run on the manager that started the subsystem.
  void RetryNativeBanner() { RequestNativeBannerAd(); }
  void RetryRewardedAd() { RequestRewardedAd(); }
  void RetryRewardedInterstitialAd() { RequestRewardedInterstitialAd(); }

 private:
  enum class TopBanner { Left, Right, Center };
  using BannerSlot = std::optional<eng::BannerView>;
  using InterstitialSlot = std::optional<eng::InterstitialAd>;

  void FetchRemoteConfiguration();
  void ApplyRemoteConfiguration(const eng::ConfigResponse& response);
  void InitializeAds();
  // May run on the network's own thread: it uses only what it is handed and passes the work on to the
  // main thread.
  static void HandleInitCompleteAction(eng::AdsSdk& sdk, eng::Log& log, eng::Ref<_AdsManager> manager,
                                       const eng::AdsInitStatus& status);
  static void HandleAppOpenEvents(eng::AppOpenAd& ad);
  static void ListenToAdEvents(eng::BannerView& view);
  static void ListenToAdEventsNatveAd(eng::BannerView& view);
  static void HandleInterstialAdClosed(eng::InterstitialAd& ad);
  static void HandleRewaededAdClosed(eng::RewardedAd& ad);
  static void HandleRewardedInterstitialEvent(eng::RewardedInterstitialAd& ad);

  static std::array<BannerSlot*, 3> topSlots(TopBanner position);
  static std::array<BannerSlot*, 3> nativeSlots();
  static std::array<InterstitialSlot*, 3> interstitialSlots();
  static void requestTopBanner(TopBanner position);
  static void showTopBanner(TopBanner position);
  static void hideTopBanner(TopBanner position);
  static void destroyTopBanner(TopBanner position);
  static void dropInterstitial(eng::AdId ad);
  static LocalTime localNow();
  // Asks the running manager to call `op` after the retry's next delay; logs when the cap is reached.
  static void retryLater(AdRetry& retry, const char* op, const char* what);
  static void logLine(const std::string& text);
  static void logError(const std::string& text);

  // What the class-wide operations reach the SDK and the debug log through; set when the SDK starts,
  // so that nothing is requested before that.
  static inline eng::AdsSdk* sdk_ = nullptr;
  static inline eng::Log* log_ = nullptr;
  static inline LocalClock clock_;
  // The manager that started the subsystem; a second one alive at the same time stays idle.
  static inline eng::Ref<_AdsManager> running_;

  eng::RemoteConfig* remote_ = nullptr;
  eng::RemoteConfig::Token remoteToken_ = 0;
  eng::AdsSdk* appStateSdk_ = nullptr;
  eng::AdsSdk::ListenerToken appStateToken_ = 0;
};
