#pragma once
#include "ads/RewardNotification.h"

// Raised when the player earned the reward of a rewarded ad.
class RewardedAdReward final : public RewardNotification {};
