#pragma once

namespace eng {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded, RewardedInterstitial };

// The format's name in the ads log: app_open, banner, interstitial, rewarded, rewarded_interstitial.
const char* adFormatName(AdFormat format);

}  // namespace eng
