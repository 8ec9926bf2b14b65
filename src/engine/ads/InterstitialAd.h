/*
 * A full-screen ad handle that shows without taking a reward handler.
 */
#pragma once
#include "engine/ads/FullScreenAd.h"

namespace eng {

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show();
};

}  // namespace eng
