#pragma once
#include "engine/ads/AdEvents.h"
#include "engine/ads/AdTypes.h"

namespace eng {

class AdsSdk;

// An ad of a full-screen format, handed out by a successful load. A value: copies name the same ad.
// The network keeps the ad until destroy(); any call on it after that is reported as misuse.
class FullScreenAd {
 public:
  FullScreenAd(AdsSdk& sdk, AdId id) : sdk_(&sdk), id_(id) {}

  AdId id() const { return id_; }
  // Loaded, not yet shown and not destroyed.
  bool canShow() const;
  // Replaces the handlers; events already queued for the main thread use the new ones.
  void setEvents(FullScreenAdEvents events);
  void destroy();

  friend bool operator==(const FullScreenAd& a, const FullScreenAd& b) { return a.id_ == b.id_; }

 protected:
  AdsSdk* sdk_;
  AdId id_;
};

}  // namespace eng
