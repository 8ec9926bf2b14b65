/*
 * A full-screen ad handle whose show() passes no reward handler.
 */
#pragma once
#include "engine/ads/FullScreenAd.h"

namespace eng {

class AppOpenAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show();
};

}  // namespace eng
