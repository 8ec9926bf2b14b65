/*
 * Forwards each banner call to the SDK with the view's id; no banner state is kept here, so copies
 * act alike.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdsSdk.h"

namespace eng {

void BannerView::setEvents(BannerEvents events) { sdk_->setBannerEvents(id_, std::move(events)); }
void BannerView::load(const AdRequest& request) { sdk_->loadBanner(id_, request); }
void BannerView::show() { sdk_->showBanner(id_); }
void BannerView::hide() { sdk_->hideBanner(id_); }
void BannerView::destroy() { sdk_->destroy(id_); }

}  // namespace eng
