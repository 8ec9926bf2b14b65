#pragma once
#include <deque>
#include <map>
#include <string>

namespace eng {
class InputFeed;
}

namespace app {

// The hands of the keys-only pilot: what it decides from what it sees reaches the keys only a
// reaction time later, as with a person, and a tap is a press held for a short moment.
class KeyHands {
 public:
  static constexpr double kReaction = 0.15;
  static constexpr double kTapHold = 0.08;

  // The key should be down (or up) from a reaction time after `now` on.
  void hold(const std::string& key, bool down, double now);
  void tap(const std::string& key, double now);
  // Presses and releases whatever has come due.
  void apply(eng::InputFeed& feed, double now);
  // Lets go of every key at once (the level ended).
  void releaseAll(eng::InputFeed& feed);
  // A tap or change is still on its way to the keys.
  bool busy() const { return !queue_.empty(); }

 private:
  struct Change {
    double due;
    std::string key;
    bool down;
  };

  std::deque<Change> queue_;
  std::map<std::string, bool> wanted_;   // what was last decided per key
  std::map<std::string, bool> pressed_;  // what the keys are
};

}  // namespace app
