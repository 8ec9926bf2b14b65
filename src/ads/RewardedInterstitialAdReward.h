#pragma once
#include "ads/RewardNotification.h"

// Raised when the player earned the reward of a rewarded interstitial.
class RewardedInterstitialAdReward final : public RewardNotification {};
