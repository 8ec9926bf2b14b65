#pragma once
#include <filesystem>
#include <string>

// The ad unit identifiers of the game's ads network account (live) and the network's published samples
// (test), plus the application's identifier with the network. Configuration: set once from
// assets/config/ads_units.json before the ads manager starts.
class AdsUnitClass {
 public:
  AdsUnitClass() = delete;

  static inline std::string AppId;
  static inline std::string _bannerIdHigh;
  static inline std::string _bannerIdMedium;
  static inline std::string _bannerIdOptimize;
  static inline std::string _bannerNativeIdHigh;
  static inline std::string _bannerNativeIdMedium;
  static inline std::string _bannerNativeIdOptimize;
  static inline std::string _interstitialAdIdHigh;
  static inline std::string _interstitialAdIdMedium;
  static inline std::string _interstitialAdIdOptimize;
  static inline std::string _appOpenAdId;
  static inline std::string _rewardedAdId;
  static inline std::string _rewardedInterstitalAdId;
  static inline std::string _appOpenAdIdTest;
  static inline std::string _bannerIdLeftTest;
  static inline std::string _bannerIdRightTest;
  static inline std::string _bannerIdCenterTest;
  static inline std::string _bannerNativeIdTest;
  static inline std::string _interstitialAdIdTest;
  static inline std::string _rewardedInterstitalAdIdTest;
  static inline std::string _rewardedAdIdTest;

  // Reads an object holding each member above by name as a string, and nothing else. Identifiers have
  // no blanks or control characters; "_rewardedInterstitalAdId" is the empty text (the game has no live
  // rewarded interstitial) and the three top-banner test identifiers are one and the same. All or
  // nothing: on a problem the members keep their values and `error` reads
  // "<file>: <JSON pointer>: <reason>".
  [[nodiscard]] static bool load(const std::filesystem::path& file, std::string& error);
};
