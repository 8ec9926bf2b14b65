#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdsSdk.h"

namespace eng {

bool FullScreenAd::canShow() const { return sdk_->canShow(id_); }
void FullScreenAd::setEvents(FullScreenAdEvents events) { sdk_->setFullScreenEvents(id_, std::move(events)); }
void FullScreenAd::destroy() { sdk_->destroy(id_); }

// The formats differ only in whether a show takes a reward handler.
void InterstitialAd::show() { sdk_->show(id_, {}); }
void AppOpenAd::show() { sdk_->show(id_, {}); }
void RewardedAd::show(RewardHandler onEarned) { sdk_->show(id_, std::move(onEarned)); }
void RewardedInterstitialAd::show(RewardHandler onEarned) { sdk_->show(id_, std::move(onEarned)); }

}  // namespace eng
