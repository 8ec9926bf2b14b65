#pragma once
#include <string>

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdTypes.h"

namespace eng {

// A live banner view as the window draws it.
struct BannerState {
  AdId id = 0;
  std::string unitId;
  AdSize size;
  BannerPosition position = BannerPosition::Top;
  bool visible = true;  // shown or hidden by the game
  bool filled = false;  // a load has filled it
  bool onScreen() const { return visible && filled; }
};

// The full-screen ad on screen, as the window draws it.
struct FullScreenState {
  AdId id = 0;
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  double secondsShown = 0;        // real seconds since it opened
  bool closeAllowed = false;      // the close button is up
  double closeAllowedIn = 0;      // seconds until it is
  bool rewardedFormat = false;    // rewarded and rewarded interstitial play a countdown video
  double countdownRemaining = 0;  // seconds of the video still to play
  bool rewardEarned = false;
};

}  // namespace eng
