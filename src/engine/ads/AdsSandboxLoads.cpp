/*
 * Carries loads from request to result, and handles the banner calls. A request records itself,
 * and queueLoad fixes its outcome and due time at once; completeLoads later delivers the due ones
 * in order. Full-screen loads answer through the deliver function stored with them, banners
 * through their event handlers. Because events may run inline, state is updated before raising,
 * and nothing held by reference to an ad is used afterwards.
 */
#include <algorithm>

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng {

// Returns the failure message, or nullopt for a fill. The refusals come first, so a refused load
// leaves the unit's scripted outcomes queued for later ones.
std::optional<std::string> AdsSandbox::decideLoad(const std::string& unitId) {
  if (!initialized_) return "The ads network is not initialised";
  if (unitId.empty()) return "Invalid ad unit: the identifier is empty";
  if (auto it = scriptedLoads_.find(unitId); it != scriptedLoads_.end() && !it->second.empty()) {
    auto scripted = std::move(it->second.front());
    it->second.pop_front();
    return scripted;
  }
  const AdsUnitBehaviour& b = config_.unit(unitId);
  // Rates of 1 and 0 are settled without drawing a random number, so they don't shift the sequence
  // for other users of it. With a rate of 0.25, a draw of 0.1 fills and one of 0.6 doesn't.
  bool fills = b.fillRate >= 1 || (b.fillRate > 0 && random_.value() < b.fillRate);
  if (fills) return std::nullopt;
  return b.error;
}

void AdsSandbox::queueLoad(AdId id, const std::string& unitId) {
  PendingLoad load;
  load.ad = id;
  load.order = nextOrder_++;
  // Decided at request time, so a config change or a finished start-up before the due time doesn't
  // alter the answer.
  load.failure = decideLoad(unitId);
  // A load the SDK refuses by itself gets its answer without a trip to the network.
  bool refused = !initialized_ || unitId.empty();
  // A refused load is due immediately but still waits for the next completeLoads, so its handler
  // never runs inside the load call.
  load.due = now() + (refused ? 0 : Time::toTicks(config_.unit(unitId).latencySeconds));
  pendingLoads_.push_back(std::move(load));
}

template <class Handle>
void AdsSandbox::loadFullScreen(AdFormat format, const std::string& unitId, LoadHandler<Handle> done) {
  AdId id = nextId_++;
  // A std::map reference stays valid when other ads are added, so ad can still be used below.
  Ad& ad = ads_[id];
  ad.format = format;
  ad.unitId = unitId;
  ad.stage = Stage::Loading;
  record(AdsVerb::Request, id, ad);
  queueLoad(id, unitId);
  // Relies on queueLoad having just appended this load; anything queued between the two calls
  // would receive the wrong handler.
  pendingLoads_.back().deliver = [this, done = std::move(done)](std::optional<AdId> filled,
                                                                std::optional<AdError> error) {
    if (!done) return;
    if (filled) {
      done(Handle(*this, *filled), std::nullopt);
    } else {
      done(std::nullopt, std::move(error));
    }
  };
}

void AdsSandbox::loadInterstitial(const std::string& unitId, const AdRequest&, LoadHandler<InterstitialAd> done) {
  loadFullScreen(AdFormat::Interstitial, unitId, std::move(done));
}

void AdsSandbox::loadRewarded(const std::string& unitId, const AdRequest&, LoadHandler<RewardedAd> done) {
  loadFullScreen(AdFormat::Rewarded, unitId, std::move(done));
}

void AdsSandbox::loadRewardedInterstitial(const std::string& unitId, const AdRequest&,
                                          LoadHandler<RewardedInterstitialAd> done) {
  loadFullScreen(AdFormat::RewardedInterstitial, unitId, std::move(done));
}

void AdsSandbox::loadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest&,
                             LoadHandler<AppOpenAd> done) {
  loadFullScreen(AdFormat::AppOpen, unitId, std::move(done));
}

void AdsSandbox::completeLoads(int64_t now) {
  if (std::none_of(pendingLoads_.begin(), pendingLoads_.end(), [now](const PendingLoad& p) { return p.due <= now; }))
    return;
  std::vector<PendingLoad> due, later;
  for (auto& p : pendingLoads_) (p.due <= now ? due : later).push_back(std::move(p));
  // Put back before delivery, since an inline handler may start a load and append to this list.
  // Such a load waits for a later call, even with a latency of 0.
  pendingLoads_ = std::move(later);
  // Delivers by due time, then by request order. Loads with (due, order) of (300, 1), (200, 2) and
  // (200, 0) finish as orders 0, 2, 1.
  std::sort(due.begin(), due.end(), [](const PendingLoad& a, const PendingLoad& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const auto& load : due) completeLoad(load);
}

void AdsSandbox::completeLoad(const PendingLoad& load) {
  AdId id = load.ad;
  auto it = ads_.find(id);
  if (it == ads_.end()) return;  // destroyed while loading (with events raised inline)
  Ad& ad = it->second;
  bool isBanner = ad.format == AdFormat::Banner;
  if (load.failure) {
    record(AdsVerb::Failed, id, ad);
    AdError error{*load.failure};
    // A failed banner stays in ads_, so it can be loaded again, and filled keeps its value: an
    // earlier fill still counts.
    if (isBanner) {
      raiseBanner(id, [error](const BannerEvents& e) {
        if (e.loadFailed) e.loadFailed(error);
      });
      return;
    }
    // Ends the life of both it and ad, so the lines after it use only the load and the copied
    // error.
    ads_.erase(it);  // a load that does not fill hands nothing out
    raise([deliver = load.deliver, error] { deliver(std::nullopt, error); });
    return;
  }
  record(AdsVerb::Loaded, id, ad);
  if (isBanner) {
    // State first: with events raised inline a handler may destroy the view.
    ad.filled = true;
    // A banner filled while hidden leaves its impression uncounted, for showBanner to raise.
    ad.impressionCounted = ad.visible;
    // Copied out, together with the value, because ad may be gone once the loaded handler has run.
    // raiseImpression looks the banner up again by id and does nothing if it was destroyed.
    bool impression = ad.visible;
    AdValue value = paidValue(ad);
    raiseBanner(id, [](const BannerEvents& e) {
      if (e.loaded) e.loaded();
    });
    if (impression) raiseImpression(id, value);
    return;
  }
  // Set before raising: fullScreenAd rejects ads that are still loading, and the handler may use
  // its new ad right away.
  ad.stage = Stage::Ready;
  raise([deliver = load.deliver, id] { deliver(id, std::nullopt); });
}

// ---- banners ----

BannerView AdsSandbox::createBanner(const std::string& unitId, AdSize size, BannerPosition position) {
  // Creating a banner requests nothing; it starts out visible but unfilled until loadBanner gets a
  // fill.
  AdId id = nextId_++;
  Ad& ad = ads_[id];
  ad.format = AdFormat::Banner;
  ad.unitId = unitId;
  ad.size = size;
  ad.position = position;
  return BannerView(*this, id);
}

void AdsSandbox::setBannerEvents(AdId id, BannerEvents events) {
  if (Ad* ad = banner(id, "setting events")) ad->bannerEvents = std::move(events);
}

void AdsSandbox::loadBanner(AdId id, const AdRequest&) {
  Ad* ad = banner(id, "load");
  if (!ad) return;
  // The replaced load is dropped without a result event, so only the newest request gets an
  // answer.
  std::erase_if(pendingLoads_, [id](const PendingLoad& p) { return p.ad == id; });  // a new load replaces it
  record(AdsVerb::Request, id, *ad);
  queueLoad(id, ad->unitId);
}

void AdsSandbox::showBanner(AdId id) {
  Ad* ad = banner(id, "show");
  if (!ad) return;
  ad->visible = true;
  record(AdsVerb::Show, id, *ad);
  // Allows one impression per fill. A banner filled while hidden raises it on the first show;
  // hiding and showing it again raises nothing until another load fills.
  if (!ad->filled || ad->impressionCounted) return;
  ad->impressionCounted = true;
  raiseImpression(id, paidValue(*ad));
}

void AdsSandbox::hideBanner(AdId id) {
  Ad* ad = banner(id, "hide");
  if (!ad) return;
  // Hiding doesn't cancel a pending load, which may still fill the banner.
  ad->visible = false;
  record(AdsVerb::Hide, id, *ad);
}

AdValue AdsSandbox::paidValue(const Ad& ad) const {
  const AdsUnitBehaviour& b = config_.unit(ad.unitId);
  return {b.paidMicros, b.currency};
}

// Both handlers are called from one task, impression before paid, and from the same copy of the
// events, so a change made by the first doesn't affect the second.
void AdsSandbox::raiseImpression(AdId id, AdValue value) {
  raiseBanner(id, [value](const BannerEvents& e) {
    if (e.impression) e.impression();
    if (e.paid) e.paid(value);
  });
}

std::vector<BannerState> AdsSandbox::banners() const {
  std::vector<BannerState> out;
  for (const auto& [id, ad] : ads_)
    if (ad.format == AdFormat::Banner) out.push_back({id, ad.unitId, ad.size, ad.position, ad.visible, ad.filled});
  return out;
}

}  // namespace eng
