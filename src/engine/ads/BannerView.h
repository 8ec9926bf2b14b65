#pragma once
#include "engine/ads/AdEvents.h"
#include "engine/ads/AdTypes.h"

namespace eng {

class AdsSdk;

// A banner slot on screen, made by the game. A value: copies name the same view. A new view is
// visible; it shows an ad once a load has filled it. Any call after destroy() is reported as misuse.
class BannerView {
 public:
  BannerView(AdsSdk& sdk, AdId id) : sdk_(&sdk), id_(id) {}

  AdId id() const { return id_; }
  void setEvents(BannerEvents events);
  void load(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  friend bool operator==(const BannerView& a, const BannerView& b) { return a.id_ == b.id_; }

 private:
  AdsSdk* sdk_;
  AdId id_;
};

}  // namespace eng
