/*
 * Checks the subscriber list behind the reward notifications: identity and order of subscribers,
 * changes made during a raise, and changes made from several threads. A subscriber pairs an object
 * with one of its member functions, and the targets record their calls in a shared list that shows
 * who was reached and in what order.
 */
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "ads/RewardedAdReward.h"

namespace adstest {
namespace {

struct Target {
  std::vector<std::string>* calls;
  RewardNotification* notification = nullptr;
  void a() { calls->push_back("a"); }
  void b() { calls->push_back("b"); }
  void leave() {
    calls->push_back("leave");
    // Removes the very entry being called, so the list changes while raise() is still working
    // through it.
    notification->unsubscribe(RewardSubscriber::of<&Target::leave>(*this));
  }
};

TEST(RewardNotificationTest, SubscribersAreTheirObjectAndOperation) {
  std::vector<std::string> calls;
  Target one{&calls}, two{&calls};
  RewardedAdReward n;
  n.subscribe(RewardSubscriber::of<&Target::a>(one));
  n.subscribe(RewardSubscriber::of<&Target::b>(one));
  n.subscribe(RewardSubscriber::of<&Target::a>(two));
  n.subscribe(RewardSubscriber::of<&Target::a>(one));
  n.unsubscribe(RewardSubscriber::of<&Target::a>(one));  // one occurrence only
  n.unsubscribe(RewardSubscriber::of<&Target::b>(two));  // never subscribed
  n.raise();
  // The list was one.a, one.b, two.a, one.a. Unsubscribing takes away the last match, leaving a,
  // b, a; removing the first would have given b, a, a.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(n.subscriberCount(), 3u);
}

TEST(RewardNotificationTest, ASubscriberLeavingDuringARaiseStillCompletesThatRaise) {
  std::vector<std::string> calls;
  RewardedAdReward n;
  Target t{&calls, &n};
  n.subscribe(RewardSubscriber::of<&Target::leave>(t));
  n.subscribe(RewardSubscriber::of<&Target::a>(t));
  n.raise();
  n.raise();
  // The first raise gives leave and a, because it goes by the subscribers present when it began.
  // The second finds a alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"leave", "a", "a"}));
}

TEST(RewardNotificationTest, ConcurrentChangesNeverLoseASubscriber) {
  constexpr int kThreads = 8;
  constexpr int kEach = 500;
  std::vector<std::string> unused;
  // Subscribers are told apart by object, so the 8 x 500 = 4000 targets are created up front and
  // stay where they are until both rounds are done.
  std::vector<std::vector<Target>> targets(kThreads, std::vector<Target>(kEach, Target{&unused}));
  RewardedAdReward n;
  auto inParallel = [&](auto work) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        // Each thread walks its own row, which leaves the notification as the one object they all
        // change.
        for (auto& target : targets[t]) work(target);
      });
    // Joining before returning means that the count is read, and the unsubscribing round begun,
    // with no change still running.
    for (auto& th : threads) th.join();
  };
  inParallel([&](Target& t) { n.subscribe(RewardSubscriber::of<&Target::a>(t)); });
  EXPECT_EQ(n.subscriberCount(), size_t(kThreads * kEach));
  inParallel([&](Target& t) { n.unsubscribe(RewardSubscriber::of<&Target::a>(t)); });
  EXPECT_EQ(n.subscriberCount(), 0u);
}

}  // namespace
}  // namespace adstest
