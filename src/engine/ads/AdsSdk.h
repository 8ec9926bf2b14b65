#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ads/AdEvents.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/AppOpenAd.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/RewardedInterstitialAd.h"
#include "engine/core/EngineSystem.h"

namespace eng {

// The mobile ads SDK as the game uses it. Reach it with engine.system<eng::AdsSdk>(). Everything but
// runOnMainThread() must be called on the main thread.
class AdsSdk : public EngineSystem {
 public:
  // Exactly one of `ad` and `error` is set.
  template <class Ad>
  using LoadHandler = std::function<void(std::optional<Ad> ad, std::optional<AdError> error)>;
  using InitHandler = std::function<void(const AdsInitStatus&)>;
  using Task = std::function<void()>;
  using AppStateListener = std::function<void(AppState)>;
  using ListenerToken = int;

  // iOS only: pause the app while a full-screen ad covers it. No effect on other platforms.
  virtual void setIosAppPauseOnBackground(bool pause) = 0;
  // On: every ad event and load result is raised from the main-thread executor. Off: they are raised
  // wherever the network produces them, inside SDK calls included.
  virtual void setRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  // Starts the network. `onComplete` may run on another thread; each call completes once.
  // Loads made before the first completion fail.
  virtual void initialize(InitHandler onComplete) = 0;
  // Safe from any thread: runs `task` on the main thread at the executor's next run, after the
  // updates and timed sequences of the current frame.
  virtual void runOnMainThread(Task task) = 0;
  // Foreground and background changes of the application, raised like ad events.
  virtual ListenerToken addAppStateListener(AppStateListener listener) = 0;
  virtual void removeAppStateListener(ListenerToken token) = 0;

  virtual BannerView createBanner(const std::string& unitId, AdSize size, BannerPosition position) = 0;
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadHandler<InterstitialAd> done) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadHandler<RewardedAd> done) = 0;
  virtual void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                        LoadHandler<RewardedInterstitialAd> done) = 0;
  virtual void loadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                           LoadHandler<AppOpenAd> done) = 0;

  // Reached through BannerView and the full-screen ad classes.
  virtual void setBannerEvents(AdId banner, BannerEvents events) = 0;
  virtual void loadBanner(AdId banner, const AdRequest& request) = 0;
  virtual void showBanner(AdId banner) = 0;
  virtual void hideBanner(AdId banner) = 0;
  virtual void setFullScreenEvents(AdId ad, FullScreenAdEvents events) = 0;
  virtual bool canShow(AdId ad) = 0;
  // `onEarned` is used by the rewarded formats only.
  virtual void show(AdId ad, RewardHandler onEarned) = 0;
  // Ends an ad or a banner view: off the screen, pending loads dropped, no further events.
  virtual void destroy(AdId ad) = 0;
};

}  // namespace eng
