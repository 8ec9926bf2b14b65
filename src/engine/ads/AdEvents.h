#pragma once
#include <functional>

#include "engine/ads/AdTypes.h"

namespace eng {

// Handlers a banner view raises; any may be empty. With events raised on the main thread (the game's
// setting) they run from the main-thread executor, after the frame's updates.
struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
};

// Handlers a full-screen ad (interstitial, rewarded, rewarded interstitial, app-open) raises.
struct FullScreenAdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> showFailed;
};

// Called once when a rewarded video has played to its end.
using RewardHandler = std::function<void(const AdReward&)>;

}  // namespace eng
