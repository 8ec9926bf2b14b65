#pragma once
#include "ads/RewardSubscriber.h"
#include "engine/core/Core.h"

// Free cash for a rewarded video: the button asks the ads manager for a video, and the reward
// notification credits 100. The handler is subscribed at most once and unsubscribes itself when it
// pays, so one video pays once; a video that fails or is closed early sends nothing and costs nothing.
// With no video ready the press says so on screen.
class RewardScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RewardScript";
  static void describe(eng::TypeBuilder<RewardScript>& b);

  static constexpr int kReward = 100;

  // The balance read at the last credit.
  int cash = 0;

  void enabled() override;
  void disabled() override;
  // A component disabled by its own flag may still have subscribed through the button.
  void destroyed() override;

  void OnVideoCalling();

 private:
  void OnCashCalculate();
  void subscribeOnce();
  void unsubscribe();
  RewardSubscriber handler() { return RewardSubscriber::of<&RewardScript::OnCashCalculate>(*this); }
};
