/*
 * Runs the parts of the simulated network that all ad formats share: set-up, start-up, app state,
 * event delivery, logging and ad lookup. Calls queue work with a due time in unscaled ticks;
 * animate completes what is due and then runs the executor. Events pass through raise, which posts
 * them there or calls them on the spot, so code that raises must cope with a handler changing the
 * sandbox meanwhile. ads_ holds the live ads, and destroyed_ remembers ids passed to destroy, for
 * misuse messages.
 */
#include "engine/ads/AdsSandbox.h"

#include <thread>

#include "engine/ads/AdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/OverlayLayers.h"

namespace eng {

AdsSandbox::AdsSandbox(Time& time, Log& log, Random& random) : time_(time), log_(log), random_(random) {}

AdsSandbox::~AdsSandbox() = default;

AdsSandbox& AdsSandbox::install(Engine& engine) {
  auto sandbox = std::make_unique<AdsSandbox>(engine.time(), engine.log(), engine.random());
  // Taken before the pointer is moved away; the overlay and the caller use the sandbox through
  // this reference while the engine owns it.
  AdsSandbox& installed = *sandbox;
  // Handed over as AdsSdk, the type that find asks the engine for.
  engine.addSystem(std::unique_ptr<AdsSdk>(std::move(sandbox)));
  OverlayLayers::of(engine).add(std::make_unique<AdOverlay>(installed));
  return installed;
}

AdsSandbox* AdsSandbox::find(Engine& engine) { return dynamic_cast<AdsSandbox*>(engine.system<AdsSdk>()); }

bool AdsSandbox::configure(const std::filesystem::path& sandboxFile, const std::filesystem::path& adsLogFile,
                           std::string& error) {
  AdsSandboxConfig config;
  if (!sandboxFile.empty()) {
    auto loaded = loadAdsSandboxConfig(sandboxFile, error);
    if (!loaded) return false;
    config = std::move(*loaded);
  }
  // Config and writer are built as locals and moved into the members only once both succeeded, so
  // a failure leaves the current ones in use. With no log file the closed writer replaces the old
  // one, which ends any earlier log.
  AdsLogWriter writer;
  if (!adsLogFile.empty() && !writer.open(adsLogFile, error)) return false;
  config_ = std::move(config);
  logWriter_ = std::move(writer);
  return true;
}

void AdsSandbox::failNextLoad(const std::string& unitId, std::string error) {
  // A queued message means a failure and nullopt means a fill; decideLoad takes them in the order
  // they were added.
  scriptedLoads_[unitId].push_back(std::move(error));
}

void AdsSandbox::fillNextLoad(const std::string& unitId) { scriptedLoads_[unitId].push_back(std::nullopt); }

void AdsSandbox::failNextShow(std::string error) { scriptedShowFailures_.push_back(std::move(error)); }

int64_t AdsSandbox::now() const { return time_.unscaledTicks(); }

// ---- start-up, executor, application state ----

void AdsSandbox::initialize(InitHandler onComplete) {
  // Even with a delay of 0 the handler doesn't run inside this call; it waits for completeInits in
  // animate.
  pendingInits_.push_back({now() + Time::toTicks(config_.initSeconds), std::move(onComplete)});
}

void AdsSandbox::completeInits(int64_t now) {
  if (pendingInits_.empty()) return;
  std::vector<PendingInit> due, later;
  for (auto& p : pendingInits_) (p.due <= now ? due : later).push_back(std::move(p));
  // The waiting entries are put back before any handler runs, so an initialize call made by a
  // handler joins the list without disturbing the loop below.
  pendingInits_ = std::move(later);
  for (auto& init : due) {
    // Set before the handler runs, so that a load it requests isn't refused as uninitialised.
    initialized_ = true;
    if (!init.handler) continue;
    // A real network completes on a thread of its own. Joining keeps runs repeatable: the handler's
    // hand-off to the executor always lands in this frame.
    AdsInitStatus status{true, "sandbox network ready"};
    std::thread worker([&] { init.handler(status); });
    worker.join();
  }
}

AdsSdk::ListenerToken AdsSandbox::addAppStateListener(AppStateListener listener) {
  ListenerToken token = nextToken_++;
  appStateListeners_[token] = std::move(listener);
  return token;
}

void AdsSandbox::appPaused(bool paused) {
  AppState state = paused ? AppState::Background : AppState::Foreground;
  // Collects the tokens first: when events run inline, a listener may add or remove listeners,
  // which could invalidate an iterator over the map.
  std::vector<ListenerToken> tokens;
  for (const auto& [token, fn] : appStateListeners_) tokens.push_back(token);
  for (ListenerToken token : tokens)
    raise([this, token, state] {
      // A listener removed before delivery (its owner is gone) gets nothing.
      auto it = appStateListeners_.find(token);
      if (it == appStateListeners_.end()) return;
      // Calls a copy, because a listener that removes its own token would otherwise destroy the
      // function while it runs.
      auto listener = it->second;
      listener(state);
    });
}

void AdsSandbox::animate(double) {
  // One reading of the clock serves all three steps, so they agree on what is due in this frame.
  int64_t t = now();
  completeInits(t);
  completeLoads(t);
  advanceScreen(t);
  // Comes last, so that events posted by the steps above are already queued when it runs.
  executor_.runPending();
}

// ---- events, records, misuse ----

void AdsSandbox::raise(Task call) {
  if (eventsOnMainThread_) {
    executor_.post(std::move(call));
  } else {
    call();
  }
}

void AdsSandbox::raiseBanner(AdId id, std::function<void(const BannerEvents&)> pick) {
  raise([this, id, pick = std::move(pick)] {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    BannerEvents events = it->second.bannerEvents;  // a handler may replace them or destroy the view
    pick(events);
  });
}

void AdsSandbox::raiseFullScreen(AdId id, std::function<void(const FullScreenAdEvents&)> pick) {
  raise([this, id, pick = std::move(pick)] {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    FullScreenAdEvents events = it->second.events;
    pick(events);
  });
}

void AdsSandbox::record(AdsVerb verb, AdId id, const Ad& ad) {
  AdsLogRecord r{time_.time(), verb, ad.format, ad.unitId, id, ad.size, ad.position};
  logWriter_.write(r);
  // Observers run inline whatever the event threading setting, in the middle of the call being
  // recorded.
  for (const auto& observer : observers_) observer(r);
}

void AdsSandbox::misuse(const std::string& what) {
  misuses_.push_back(what);
  log_.error("Ads sandbox: " + what + " (ignored)");
}

// The pointer leads into a std::map, so it stays valid while other ads come and go, but not once
// this ad is erased.
AdsSandbox::Ad* AdsSandbox::banner(AdId id, const char* call) {
  auto it = ads_.find(id);
  if (it != ads_.end() && it->second.format == AdFormat::Banner) return &it->second;
  misuse(std::string(call) + " on " + (destroyed_.count(id) ? "destroyed" : "unknown") + " banner view " +
         std::to_string(id));
  return nullptr;
}

AdsSandbox::Ad* AdsSandbox::fullScreenAd(AdId id, const char* call) {
  auto it = ads_.find(id);
  // An ad still loading counts as unknown, since its handle hasn't been handed out yet.
  if (it != ads_.end() && it->second.format != AdFormat::Banner && it->second.stage != Stage::Loading)
    return &it->second;
  misuse(std::string(call) + " on " + (destroyed_.count(id) ? "destroyed" : "unknown") + " ad " + std::to_string(id));
  return nullptr;
}

void AdsSandbox::destroy(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) {
    misuse(std::string("destroy of ") + (destroyed_.count(id) ? "destroyed" : "unknown") + " ad " + std::to_string(id));
    return;
  }
  // Recorded first, because the record copies its fields from the entry erased below.
  record(AdsVerb::Destroy, id, it->second);
  if (showing_ && showing_->ad == id) showing_.reset();
  // Drops an unanswered load along with its handler, so destroying a loading banner brings no
  // result event.
  std::erase_if(pendingLoads_, [id](const PendingLoad& p) { return p.ad == id; });
  ads_.erase(it);
  destroyed_.insert(id);
}

}  // namespace eng
