#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/AdsLogRecord.h"
#include "engine/ads/AdsLogWriter.h"
#include "engine/ads/AdsSandboxConfig.h"
#include "engine/ads/AdsScreenState.h"
#include "engine/ads/AdsSdk.h"
#include "engine/ads/MainThreadExecutor.h"

namespace eng {

class Engine;
class Log;
class Random;
class Time;

// Our own ads network: fills or fails each load after a latency per ad unit, shows full-screen ads until
// they are closed (close button after closeButtonSeconds; headless runs close them after
// headlessCloseSeconds), plays rewarded videos as a countdown that earns the reward only when it ends,
// and keeps banners as boxes at their positions. Latencies and timers run on real (unscaled) time, so a
// game paused by a time scale of 0 still gets its ads; log lines carry game time.
// The network advances once per frame, after the frame's updates and timed sequences, and then runs the
// main-thread executor.
class AdsSandbox final : public AdsSdk {
 public:
  using Observer = std::function<void(const AdsLogRecord&)>;

  AdsSandbox(Time& time, Log& log, Random& random);
  ~AdsSandbox() override;

  // Installs a sandbox as the engine's ads SDK, engine.system<AdsSdk>(), with its ads as one of the
  // engine's overlay layers, and returns it.
  static AdsSandbox& install(Engine& engine);
  // The sandbox behind the engine's ads SDK, or null.
  static AdsSandbox* find(Engine& engine);

  // The command line's --ads-sandbox FILE (empty: the defaults, every load fills after 0.5 s) and
  // --ads-log FILE (empty: no log). False, with `error` = "<file>: <JSON pointer>: <reason>" or naming
  // the log file, when either cannot be used; nothing changes then.
  bool configure(const std::filesystem::path& sandboxFile, const std::filesystem::path& adsLogFile, std::string& error);
  void setConfig(AdsSandboxConfig config) { config_ = std::move(config); }
  const AdsSandboxConfig& config() const { return config_; }
  // Headless runs press the close button themselves (on by default; a window turns it off).
  void setHeadless(bool headless) { headless_ = headless; }

  // Test control: the next load of `unitId` fails with `error`, or fills, whatever its fill rate.
  // Scripted outcomes queue up per unit.
  void failNextLoad(const std::string& unitId, std::string error = "No fill");
  void fillNextLoad(const std::string& unitId);
  // The next show of any full-screen ad fails; queues up.
  void failNextShow(std::string error = "The ad failed to show");

  // Every SDK call and event as the ads log writes it, with the ad it concerns.
  void addObserver(Observer observer) { observers_.push_back(std::move(observer)); }
  bool isInitialized() const { return initialized_; }
  // Handed out (or created) and not destroyed.
  bool isLive(AdId ad) const { return ads_.count(ad) != 0; }
  // Calls on destroyed or unknown ads, one text each; the network ignored them.
  const std::vector<std::string>& misuses() const { return misuses_; }

  // What is on screen, for the window and tests.
  std::vector<BannerState> banners() const;
  std::optional<FullScreenState> fullScreen() const;
  // Sees the player's clicks on full-screen ads (a session recorder): true for the close button.
  using ClickTap = std::function<void(bool close)>;
  void setClickTap(ClickTap tap) { clickTap_ = std::move(tap); }
  // The close button: closes the full-screen ad once closing is allowed; false before that.
  bool clickClose();
  // Takes the full-screen ad down at once; an unfinished rewarded video earns nothing.
  void close();
  // The player taps the full-screen ad.
  void clickAd();

  // AdsSdk
  // The app pause around full-screen ads is an iOS behaviour; there is nothing to pause here.
  void setIosAppPauseOnBackground(bool) override {}
  void setRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
  void initialize(InitHandler onComplete) override;
  void runOnMainThread(Task task) override { executor_.post(std::move(task)); }
  ListenerToken addAppStateListener(AppStateListener listener) override;
  void removeAppStateListener(ListenerToken token) override { appStateListeners_.erase(token); }
  BannerView createBanner(const std::string& unitId, AdSize size, BannerPosition position) override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadHandler<InterstitialAd> done) override;
  void loadRewarded(const std::string& unitId, const AdRequest& request, LoadHandler<RewardedAd> done) override;
  void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadHandler<RewardedInterstitialAd> done) override;
  void loadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadHandler<AppOpenAd> done) override;
  void setBannerEvents(AdId banner, BannerEvents events) override;
  void loadBanner(AdId banner, const AdRequest& request) override;
  void showBanner(AdId banner) override;
  void hideBanner(AdId banner) override;
  void setFullScreenEvents(AdId ad, FullScreenAdEvents events) override;
  bool canShow(AdId ad) override;
  void show(AdId ad, RewardHandler onEarned) override;
  void destroy(AdId ad) override;

  // EngineSystem
  void animate(double dt) override;
  void appPaused(bool paused) override;

 private:
  enum class Stage { Idle, Loading, Ready, OnScreen, Spent };
  struct Ad {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    Stage stage = Stage::Idle;
    AdSize size;
    BannerPosition position = BannerPosition::Top;
    bool visible = true;
    bool filled = false;
    bool impressionCounted = false;
    BannerEvents bannerEvents;
    FullScreenAdEvents events;
  };
  // Called with the ad id when the load filled, or with the error.
  using Delivery = std::function<void(std::optional<AdId>, std::optional<AdError>)>;
  struct PendingLoad {
    int64_t due = 0;
    uint64_t order = 0;
    AdId ad = 0;
    std::optional<std::string> failure;  // empty: fills
    Delivery deliver;                    // full-screen formats; banners raise their own events
  };
  struct PendingInit {
    int64_t due = 0;
    InitHandler handler;
  };
  struct Showing {
    AdId ad = 0;
    int64_t shownAt = 0;
    RewardHandler onEarned;
    bool rewardEarned = false;
  };

  template <class Handle>
  void loadFullScreen(AdFormat format, const std::string& unitId, LoadHandler<Handle> done);
  void queueLoad(AdId id, const std::string& unitId);
  std::optional<std::string> decideLoad(const std::string& unitId);
  void completeInits(int64_t now);
  void completeLoads(int64_t now);
  void completeLoad(const PendingLoad& load);
  void advanceScreen(int64_t now);
  AdValue paidValue(const Ad& ad) const;
  void raiseImpression(AdId banner, AdValue value);
  void failShow(AdId id, Ad& ad, const std::string& error);
  void closeShowing();

  // Looks the ad up for a call; a destroyed or unknown ad, or one of the wrong kind, is misuse.
  Ad* banner(AdId id, const char* call);
  Ad* fullScreenAd(AdId id, const char* call);
  void misuse(const std::string& what);
  // Ad events reach their handlers as they are when the event is delivered; nothing reaches an ad
  // that was destroyed in between.
  void raise(Task call);
  void raiseBanner(AdId id, std::function<void(const BannerEvents&)> pick);
  void raiseFullScreen(AdId id, std::function<void(const FullScreenAdEvents&)> pick);
  void record(AdsVerb verb, AdId id, const Ad& ad);
  int64_t now() const;
  bool isRewardedFormat(AdFormat f) const { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

  Time& time_;
  Log& log_;
  Random& random_;
  AdsSandboxConfig config_;
  AdsLogWriter logWriter_;
  std::vector<Observer> observers_;
  MainThreadExecutor executor_;
  bool headless_ = true;
  bool eventsOnMainThread_ = false;
  bool initialized_ = false;
  std::vector<PendingInit> pendingInits_;
  std::map<ListenerToken, AppStateListener> appStateListeners_;
  ListenerToken nextToken_ = 1;
  AdId nextId_ = 1;
  uint64_t nextOrder_ = 0;
  std::map<AdId, Ad> ads_;  // live ads; ids grow, so this is creation order
  std::set<AdId> destroyed_;
  std::vector<PendingLoad> pendingLoads_;
  std::map<std::string, std::deque<std::optional<std::string>>> scriptedLoads_;
  std::deque<std::string> scriptedShowFailures_;
  std::optional<Showing> showing_;
  std::vector<std::string> misuses_;
  ClickTap clickTap_;
};

}  // namespace eng
