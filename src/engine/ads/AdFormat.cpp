/*
 * Maps an ad format to its fixed log name; a value outside the enum gives "unknown".
 */
#include "engine/ads/AdFormat.h"

namespace eng {

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
  }
  return "unknown";
}

}  // namespace eng
