#pragma once
#include <vector>

#include "ads/RewardSubscriber.h"
#include "engine/core/Core.h"

// The new-shark panel at the end of a level. After every fifth hunting level it offers the next reward
// shark for a rewarded video: watched, the shark becomes owned and selected; declined, nothing is
// granted. Either way the next offer is the following shark. After any other level, after a fun-mode
// level, and once the offers have passed the last reward shark, the panel hands over at once to the
// rest of the mission end (the rate-us dialog or the score tally).
//
// Reward index k offers shark k + 1; the saved key "RewardShark" holds the next index, from 1.
class NewSharkUnlock : public eng::Component {
 public:
  static constexpr const char* kTypeName = "NewSharkUnlock";
  static void describe(eng::TypeBuilder<NewSharkUnlock>& b);

  static constexpr int kOfferEveryLevels = 5;
  // The shop sells sharks up to this one: a reward shark past it could not be shown or played.
  static constexpr int kLastRewardShark = 9;

  // Entry i pictures the shark offered at reward index i (entry 0 is never offered).
  std::vector<eng::Ref<eng::GameObject>> shark;
  eng::Ref<eng::GameObject> startsObj;
  eng::Ref<eng::GameObject> rewardObjt;
  // Its first child's first child holds one picture per reward index.
  eng::Ref<eng::GameObject> succesPaanel;
  int rewardeIndex = 0;

  void created() override;
  void enabled() override;
  void disabled() override;
  void destroyed() override;

  void OnVideoCalling();
  void OnClickCloseBtn();
  void OkButton();
  void OnWatchVideoReward();

  // The reward index an offer is made for after this level, or 0 when the panel hands over at once.
  int offerIndex() const;
  bool isOfferOpen() const { return offerOpen_; }

 private:
  eng::Sequence UpdateFillAmount();
  void startOffer(int index);
  void showPictures(int index);
  void advanceOffer(int from);
  void close();
  RewardSubscriber handler() { return RewardSubscriber::of<&NewSharkUnlock::OnWatchVideoReward>(*this); }
  void subscribeOnce();
  void unsubscribe();

  // An offer is on screen and not yet settled by a reward or a refusal.
  bool offerOpen_ = false;
  bool closed_ = false;
};
