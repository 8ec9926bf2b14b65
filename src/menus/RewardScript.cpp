/*
 * A press starts a video, and the static reward event later calls OnCashCalculate to credit the
 * cash. Enabling and pressing subscribe; disabling, destruction and paying unsubscribe.
 */
#include "menus/RewardScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ads/_AdsManager.h"
#include "menus/MenuSounds.h"
#include "menus/RewardedVideo.h"
#include "state/CashCalculate.h"

void RewardScript::describe(eng::TypeBuilder<RewardScript>& b) {
  b.op("OnVideoCalling", &RewardScript::OnVideoCalling);
}

void RewardScript::subscribeOnce() {
  _AdsManager::_rewardedAdReward.unsubscribe(handler());
  _AdsManager::_rewardedAdReward.subscribe(handler());
}

void RewardScript::unsubscribe() { _AdsManager::_rewardedAdReward.unsubscribe(handler()); }

void RewardScript::enabled() { subscribeOnce(); }

void RewardScript::disabled() { unsubscribe(); }

void RewardScript::destroyed() { unsubscribe(); }

void RewardScript::OnVideoCalling() {
  menuSound::button();
  // Paying removes the subscription, so without this a second video in the same session would
  // credit nothing.
  subscribeOnce();
  playRewardedVideo(engine());
}

void RewardScript::OnCashCalculate() {
  unsubscribe();
  cash = CashCalculate::GetCash(engine());
  // A balance at the top of the stored range stays there instead of wrapping round.
  const int64_t credited = std::min<int64_t>(int64_t{cash} + kReward, std::numeric_limits<int>::max());
  // With a 32-bit int, a balance of 2147483600 plus 100 is stored as 2147483647.
  CashCalculate::SetCash(engine(), static_cast<int>(credited));
}
