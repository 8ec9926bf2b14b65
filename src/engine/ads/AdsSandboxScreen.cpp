/*
 * Takes a sandbox full-screen ad from ready to on screen and then to spent, whether it closes or
 * fails to show. showing_ holds the single ad on screen: show() sets it, closeShowing() clears it,
 * and the calls that advance, click or close an ad leave early when it is empty. State is changed
 * and recorded before the matching event is raised, so a handler that runs inside the call sees
 * the new state.
 */
#include <algorithm>

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng {

void AdsSandbox::setFullScreenEvents(AdId id, FullScreenAdEvents events) {
  if (Ad* ad = fullScreenAd(id, "setting events")) ad->events = std::move(events);
}

bool AdsSandbox::canShow(AdId id) {
  Ad* ad = fullScreenAd(id, "can-show");
  return ad && ad->stage == Stage::Ready;
}

void AdsSandbox::show(AdId id, RewardHandler onEarned) {
  Ad* ad = fullScreenAd(id, "show");
  if (!ad) return;
  if (ad->stage != Stage::Ready) return failShow(id, *ad, "The ad has already been shown");
  if (showing_) return failShow(id, *ad, "Another full-screen ad is showing");
  // Scripted failures are used up in order, one for each show that passed the two checks above; a
  // show refused earlier leaves the queue as it is.
  if (!scriptedShowFailures_.empty()) {
    std::string error = std::move(scriptedShowFailures_.front());
    scriptedShowFailures_.pop_front();
    return failShow(id, *ad, error);
  }
  const AdsUnitBehaviour& b = config_.unit(ad->unitId);
  // A rate of 0 skips the random draw altogether. With a rate of 0.25, a draw of 0.1 fails and a
  // draw of 0.25 goes on.
  if (b.showFailRate > 0 && random_.value() < b.showFailRate) return failShow(id, *ad, "The ad failed to show");
  ad->stage = Stage::OnScreen;
  showing_ = Showing{id, now(), std::move(onEarned), false};
  record(AdsVerb::Show, id, *ad);
  AdValue value{b.paidMicros, b.currency};
  raiseFullScreen(id, [value](const FullScreenAdEvents& e) {
    if (e.opened) e.opened();
    if (e.impression) e.impression();
    if (e.paid) e.paid(value);
  });
}

void AdsSandbox::failShow(AdId id, Ad& ad, const std::string& error) {
  ad.stage = Stage::Spent;  // like a real network's ads, one that failed to show is used up
  record(AdsVerb::ShowFailed, id, ad);
  raiseFullScreen(id, [error = AdError{error}](const FullScreenAdEvents& e) {
    if (e.showFailed) e.showFailed(error);
  });
}

void AdsSandbox::advanceScreen(int64_t now) {
  if (!showing_) return;
  int64_t shown = now - showing_->shownAt;
  AdId id = showing_->ad;
  // at() throws for an unknown id, so the entry must stay in ads_ for as long as showing_ names
  // it.
  Ad& ad = ads_.at(id);
  if (isRewardedFormat(ad.format) && !showing_->rewardEarned && shown >= Time::toTicks(config_.rewardedSeconds)) {
    // Set before raising, so the reward is raised once per show however many updates follow.
    showing_->rewardEarned = true;
    record(AdsVerb::Reward, id, ad);
    // The video played to its end: the reward is owed even if the ad is destroyed before delivery.
    raise([onEarned = showing_->onEarned] {
      if (onEarned) onEarned(AdReward{"reward", 1});
    });
  }
  // The later limit wins: with a close button at 5 seconds and a headless close at 2, the ad
  // closes at 5.
  double closeAfter = std::max(config_.closeButtonSeconds, config_.headlessCloseSeconds);
  // showing_ is tested again because a reward handler run inside raise() may already have closed
  // the ad.
  if (showing_ && headless_ && shown >= Time::toTicks(closeAfter)) closeShowing();
}

void AdsSandbox::closeShowing() {
  AdId id = showing_->ad;
  // Cleared before the event, so a closed handler can show the next ad at once; the id is copied
  // first because this discards it.
  showing_.reset();
  Ad& ad = ads_.at(id);
  ad.stage = Stage::Spent;
  record(AdsVerb::Closed, id, ad);
  raiseFullScreen(id, [](const FullScreenAdEvents& e) {
    if (e.closed) e.closed();
  });
}

bool AdsSandbox::clickClose() {
  if (clickTap_) clickTap_(true);
  // The tap above has run by now, even if there is no ad or its close button is not up yet.
  if (!showing_ || now() - showing_->shownAt < Time::toTicks(config_.closeButtonSeconds)) return false;
  closeShowing();
  return true;
}

void AdsSandbox::close() {
  if (showing_) closeShowing();
}

void AdsSandbox::clickAd() {
  if (clickTap_) clickTap_(false);
  if (!showing_) return;
  raiseFullScreen(showing_->ad, [](const FullScreenAdEvents& e) {
    if (e.clicked) e.clicked();
  });
}

std::optional<FullScreenState> AdsSandbox::fullScreen() const {
  if (!showing_) return std::nullopt;
  const Ad& ad = ads_.at(showing_->ad);
  FullScreenState s;
  s.id = showing_->ad;
  s.format = ad.format;
  s.unitId = ad.unitId;
  s.secondsShown = Time::toSeconds(now() - showing_->shownAt);
  s.closeAllowedIn = std::max(0.0, config_.closeButtonSeconds - s.secondsShown);
  s.closeAllowed = s.closeAllowedIn <= 0;
  s.rewardedFormat = isRewardedFormat(ad.format);
  s.countdownRemaining = s.rewardedFormat ? std::max(0.0, config_.rewardedSeconds - s.secondsShown) : 0;
  s.rewardEarned = showing_->rewardEarned;
  return s;
}

}  // namespace eng
