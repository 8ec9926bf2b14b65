/*
 * Decisions are queued with a due time, and apply, called with the advancing clock, passes them to
 * the input feed in queue order.
 */
#include "app/KeyHands.h"

#include "engine/input/InputFeed.h"

namespace app {

void KeyHands::hold(const std::string& key, bool down, double now) {
  auto it = wanted_.find(key);
  // A key never decided on counts as up, so a first hold(key, false) queues nothing.
  if (it != wanted_.end() ? it->second == down : !down) return;
  wanted_[key] = down;
  queue_.push_back({now + kReaction, key, down});
}

void KeyHands::tap(const std::string& key, double now) {
  queue_.push_back({now + kReaction, key, true});
  // A tap at 1.00 presses at 1.15 and releases at 1.23.
  queue_.push_back({now + kReaction + kTapHold, key, false});
}

void KeyHands::apply(eng::InputFeed& feed, double now) {
  while (!queue_.empty() && queue_.front().due <= now) {
    const Change c = queue_.front();
    queue_.pop_front();
    bool& is = pressed_[c.key];
    if (is == c.down) continue;
    is = c.down;
    if (c.down)
      feed.pressKey(c.key);
    else
      feed.releaseKey(c.key);
  }
}

void KeyHands::releaseAll(eng::InputFeed& feed) {
  queue_.clear();
  wanted_.clear();
  for (auto& [key, down] : pressed_)
    if (down) feed.releaseKey(key);
  pressed_.clear();
}

}  // namespace app
