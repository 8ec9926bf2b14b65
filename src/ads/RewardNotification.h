#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "ads/RewardSubscriber.h"

// A no-argument notification with a subscriber list that is replaced whole: each change builds a new
// list from the current one and installs it only if nobody changed the list meanwhile, retrying
// otherwise, so concurrent changes never lose a subscriber. Raising works on the list as it was when
// the raise began.
class RewardNotification {
 public:
  RewardNotification() : list_(std::make_shared<const List>()) {}
  RewardNotification(const RewardNotification&) = delete;
  RewardNotification& operator=(const RewardNotification&) = delete;

  void subscribe(RewardSubscriber subscriber);
  // Removes the most recent occurrence; a subscriber that is not there is ignored.
  void unsubscribe(RewardSubscriber subscriber);
  // Calls every subscriber once, in the order of subscription.
  void raise() const;
  size_t subscriberCount() const { return list_.load()->size(); }
  void clear() { list_.store(std::make_shared<const List>()); }

 private:
  using List = std::vector<RewardSubscriber>;
  template <class Change>
  void update(Change&& change);

  std::atomic<std::shared_ptr<const List>> list_;
};
