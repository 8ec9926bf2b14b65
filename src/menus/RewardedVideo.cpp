/*
 * Turns a refused video request into a notice; true means started, not rewarded.
 */
#include "menus/RewardedVideo.h"

#include "ads/_AdsManager.h"
#include "menus/ScreenNotice.h"

bool playRewardedVideo(eng::Engine& engine) {
  if (_AdsManager::TryShowRewardedAd()) return true;
  ScreenNotice::say(engine, "No video available right now. Try again later");
  return false;
}
