#pragma once
#include "engine/ads/FullScreenAd.h"

namespace eng {

// A video that earns its reward only when it plays to the end; closing it early earns nothing.
class RewardedAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show(RewardHandler onEarned);
};

}  // namespace eng
