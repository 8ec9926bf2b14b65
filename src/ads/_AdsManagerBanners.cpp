/*
 * Manages banner views for three top positions and one native banner, each with three slots, one
 * per tier. A tier counter picks both the ad unit and the slot of a request, and a failed load
 * moves that counter on. A top banner then waits for the next request call, while the native
 * banner asks for the next tier itself and pauses once the last tier has failed. New views start
 * hidden, so a request has to be followed by a show call.
 */
#include "ads/AdSlot.h"
#include "ads/AdsPlatform.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"

namespace {

constexpr eng::AdSize kNativeSize{215, 215};

// 0 -> 1 -> 2 -> 0.
int nextTier(int tier) { return (tier + 1) % 3; }
bool isTier(int tier) { return tier >= 0 && tier <= 2; }

// Returns the filled slot with the lowest tier, or null when all are empty. Show, hide and destroy
// go through this, so with slots 1 and 2 filled they act on slot 1 alone.
template <class Slots>
std::optional<eng::BannerView>* firstFilled(const Slots& slots) {
  for (auto* slot : slots)
    if (*slot) return slot;
  return nullptr;
}

// The tier indexes the array unchecked, so callers must have tested it with isTier.
const std::string& liveBannerId(int tier) {
  const std::string* ids[] = {&AdsUnitClass::_bannerIdHigh, &AdsUnitClass::_bannerIdMedium,
                              &AdsUnitClass::_bannerIdOptimize};
  return *ids[tier];
}

const std::string& liveNativeId(int tier) {
  const std::string* ids[] = {&AdsUnitClass::_bannerNativeIdHigh, &AdsUnitClass::_bannerNativeIdMedium,
                              &AdsUnitClass::_bannerNativeIdOptimize};
  return *ids[tier];
}

std::string paidLine(const eng::AdValue& value) {
  return "Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".";
}

}  // namespace

// The array index is the tier, which lets a request pick its slot with the same number that picks
// its live ad unit.
std::array<_AdsManager::BannerSlot*, 3> _AdsManager::topSlots(TopBanner position) {
  switch (position) {
    case TopBanner::Left: return {&_bannerLeft0, &_bannerLeft1, &_bannerLeft2};
    case TopBanner::Right: return {&_bannerRight0, &_bannerRight1, &_bannerRight2};
    case TopBanner::Center: break;
  }
  return {&_bannerCenter0, &_bannerCenter1, &_bannerCenter2};
}

std::array<_AdsManager::BannerSlot*, 3> _AdsManager::nativeSlots() {
  return {&_bannerNativeView0, &_bannerNativeView1, &_bannerNativeView2};
}

// ---- top banners ----

void _AdsManager::requestTopBanner(TopBanner position) {
  // A counter outside 0 to 2 requests nothing and only hides what the position already holds.
  if (!isTier(bannerNo)) return hideTopBanner(position);
  if (!sdk_) return;
  int k = bannerNo;
  // The position's enum value is the index here, so this array and the enum must keep the same
  // order.
  const std::string* testIds[] = {&AdsUnitClass::_bannerIdLeftTest, &AdsUnitClass::_bannerIdRightTest,
                                  &AdsUnitClass::_bannerIdCenterTest};
  // Test units differ by position, live units by tier: at tier 1 the medium id is used for left,
  // right and center alike.
  const std::string& unit = TestAds ? *testIds[static_cast<int>(position)] : liveBannerId(k);
  BannerSlot& slot = *topSlots(position)[k];
  destroyAd(slot);
  eng::BannerPosition where = position == TopBanner::Left    ? eng::BannerPosition::TopLeft
                              : position == TopBanner::Right ? eng::BannerPosition::TopRight
                                                             : eng::BannerPosition::Top;
  slot = sdk_->createBanner(unit, eng::AdSize::standard(), where);
  // The hide below acts on the position's first filled slot, which may be a lower tier's view; the new
  // view must not stay up, so it starts hidden.
  slot->hide();
  // The handlers go on before load(), so that a failure reported during that call already finds
  // them.
  ListenToAdEvents(*slot);
  slot->load(eng::AdRequest{});
  hideTopBanner(position);
}

void _AdsManager::ListenToAdEvents(eng::BannerView& view) {
  eng::BannerEvents events;
  events.loadFailed = [](const eng::AdError& error) {
    // One counter serves all three positions, so a failure on the left also changes the tier that
    // right and center request next.
    bannerNo = nextTier(bannerNo);
    logError("Banner view failed to load an ad with error : " + error.message);
  };
  events.paid = [](const eng::AdValue& value) { logLine(paidLine(value)); };
  view.setEvents(std::move(events));
}

void _AdsManager::showTopBanner(TopBanner position) {
  if (!_bannerAdsEnabler || !_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(topSlots(position))) (*slot)->show();
}

// Hide and destroy do not look at _bannerAdsEnabler as show does, so a banner that is already up
// can still be taken down after banners are switched off.
void _AdsManager::hideTopBanner(TopBanner position) {
  if (!_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(topSlots(position))) (*slot)->hide();
}

void _AdsManager::destroyTopBanner(TopBanner position) {
  if (!_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(topSlots(position))) destroyAd(*slot);
}

void _AdsManager::RequestBannerAdLeft() { requestTopBanner(TopBanner::Left); }
void _AdsManager::RequestBannerAdRight() { requestTopBanner(TopBanner::Right); }
void _AdsManager::RequestBannerAdCenter() { requestTopBanner(TopBanner::Center); }
void _AdsManager::ShowBannerLeft() { showTopBanner(TopBanner::Left); }
void _AdsManager::ShowBannerRight() { showTopBanner(TopBanner::Right); }
void _AdsManager::ShowBannerCenter() { showTopBanner(TopBanner::Center); }
void _AdsManager::HideBannerLeft() { hideTopBanner(TopBanner::Left); }
void _AdsManager::HideBannerRight() { hideTopBanner(TopBanner::Right); }
void _AdsManager::HideBannerCenter() { hideTopBanner(TopBanner::Center); }
void _AdsManager::DestroyBannerLeft() { destroyTopBanner(TopBanner::Left); }
void _AdsManager::DestroyBannerRight() { destroyTopBanner(TopBanner::Right); }
void _AdsManager::DestroyBannerCenter() { destroyTopBanner(TopBanner::Center); }

// ---- native banner ----

void _AdsManager::RequestNativeBannerAd() {
  if (!adsPlatformGate()) return;
  if (!isTier(bannerNativeNo)) return;
  if (!sdk_) return;
  int k = bannerNativeNo;
  const std::string& unit = TestAds ? AdsUnitClass::_bannerNativeIdTest : liveNativeId(k);
  BannerSlot& slot = *nativeSlots()[k];
  if (slot) {
    // The slot is emptied too, so that no later show, hide or destroy reaches the destroyed view.
    destroyAd(slot);
    return;
  }
  slot = sdk_->createBanner(unit, kNativeSize, eng::BannerPosition::BottomRight);
  slot->hide();  // as for the top banners: a new view never stays up behind a lower tier's view
  ListenToAdEventsNatveAd(*slot);
  slot->load(eng::AdRequest{});
  HideNativeAds();
}

void _AdsManager::ListenToAdEventsNatveAd(eng::BannerView& view) {
  eng::BannerEvents events;
  events.loaded = [] {
    // A success clears the retry state, and the hide keeps a finished load from putting the banner
    // up without a show call.
    nativeRetry_.reset();
    HideNativeAds();
  };
  events.loadFailed = [](const eng::AdError&) {
    if (!isTier(bannerNativeNo)) return;
    bannerNativeNo = nextTier(bannerNativeNo);
    // The failed view has to leave its slot, or firstFilled would keep finding it and
    // ShowNativeAds would not reach its retry branch. When tier 0 fails, the counter becomes 1,
    // slot 0 is emptied and the request below fills slot 1. When tier 2 fails, the counter wraps
    // to 0 and the retry takes over.
    DestroyNativeAd();
    // The waterfall goes down the tiers at once; once the last tier failed too, the next round waits.
    if (bannerNativeNo == 0) {
      retryLater(nativeRetry_, "RetryNativeBanner", "The native banner");
    } else {
      RequestNativeBannerAd();
    }
  };
  events.paid = [](const eng::AdValue& value) { logLine(paidLine(value)); };
  view.setEvents(std::move(events));
}

void _AdsManager::ShowNativeAds() {
  if (!adsPlatformGate() || !_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(nativeSlots())) {
    (*slot)->show();
  } else if (nativeRetry_.exhausted()) {
    nativeRetry_.reset();  // the retries gave up; wanting the banner starts them again
    // The new view starts hidden, so this call shows nothing yet; a later one has to. While
    // retries are still under way, a call with empty slots does nothing.
    RequestNativeBannerAd();
  }
}

void _AdsManager::HideNativeAds() {
  if (!adsPlatformGate() || !_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(nativeSlots())) (*slot)->hide();
}

void _AdsManager::DestroyNativeAd() {
  if (!adsPlatformGate() || !_adsEnabler) return;
  if (BannerSlot* slot = firstFilled(nativeSlots())) destroyAd(*slot);
}
