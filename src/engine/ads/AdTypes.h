#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Names one ad or banner view the network handed out. Ids are never reused within a run; 0 is none.
using AdId = uint64_t;

// Banner size in the network's size units (density-independent pixels).
struct AdSize {
  int width = 320;
  int height = 50;

  // The standard banner every network serves.
  static constexpr AdSize standard() { return {320, 50}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

// "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right", "centre".
const char* bannerPositionName(BannerPosition position);

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

enum class AppState { Foreground, Background };

// An ad request; the game sends them empty (no targeting, no keywords).
struct AdRequest {};

// What one impression earned, as the network reports it.
struct AdValue {
  int64_t valueMicros = 0;  // millionths of the currency unit
  std::string currencyCode;
};

struct AdError {
  std::string message;
};

// The reward a rewarded format promises; the game does not use the amount.
struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdsInitStatus {
  bool ready = true;
  std::string description;
};

}  // namespace eng
