/*
 * Each change is made on a private copy that then replaces the shared list.
 */
#include "ads/RewardNotification.h"

#include <algorithm>

template <class Change>
void RewardNotification::update(Change&& change) {
  auto current = list_.load();
  for (;;) {
    auto next = std::make_shared<List>(*current);
    change(*next);
    // A failed exchange reloads `current`, so the next pass copies the newer list.
    if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
  }
}

void RewardNotification::subscribe(RewardSubscriber subscriber) {
  update([&](List& list) { list.push_back(subscriber); });
}

void RewardNotification::unsubscribe(RewardSubscriber subscriber) {
  update([&](List& list) {
    auto it = std::find(list.rbegin(), list.rend(), subscriber);
    // Turns the reverse iterator into a forward one to the same element: in A, B, A the last A
    // goes.
    if (it != list.rend()) list.erase(std::next(it).base());
  });
}

void RewardNotification::raise() const {
  auto snapshot = list_.load();
  for (const auto& subscriber : *snapshot) subscriber();
}
