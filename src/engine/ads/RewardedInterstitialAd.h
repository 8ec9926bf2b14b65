#pragma once
#include "engine/ads/FullScreenAd.h"

namespace eng {

// Like a rewarded ad, shown at a break without the player asking for it.
class RewardedInterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show(RewardHandler onEarned);
};

}  // namespace eng
